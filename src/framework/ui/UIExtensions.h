#pragma once

#include "engine/widgets/Displays.h"

#include <QColor>
#include <QImage>
#include <QVector2D>
#include <QVector3D>

namespace Nimbra {
namespace Extensions {

/// Clear white, so that a fade from it does not pass through grey.
inline constexpr QColor Transparent{255, 255, 255, 0};

inline QVector2D ToVector2(QVector3D vector) {
    return vector.toVector2D();
}

/// Sets the alpha of the label's colour. Unlike `Node::SetAlpha`, it leaves the label's children as they are.
void SetAlpha(const Label& label, float alpha);

/// How many of an element's four corners lie on the screen, whose size is given in canvas units.
int CountCornersVisibleFrom(const Node& element, Size screen = CanvasSize);
bool IsFullyVisibleFrom(const Node& element, Size screen = CanvasSize);
bool IsVisibleFrom(const Node& element, Size screen = CanvasSize);

} // namespace Extensions

namespace UIExtensions {

/// Sets the alpha of the picture's tint.
void SetAlpha(const Picture& image, float alpha);

/// A picture of exactly the target size: `source` cut round its centre to those proportions, then scaled.
/// Null when the source or the target is empty.
QImage ResampleAndCrop(const QImage& source, int targetWidth, int targetHeight);

} // namespace UIExtensions
} // namespace Nimbra
