#pragma once

#include "engine/scene/Node.h"

#include <QColor>
#include <QImage>

namespace Nimbra {
namespace Extensions {

/// Clear white, so that a fade from it does not pass through grey.
inline constexpr QColor Transparent{255, 255, 255, 0};

/// How many of an element's four corners lie on the screen, whose size is given in canvas units.
int CountCornersVisibleFrom(const Node& element, Size screen = CanvasSize);
bool IsFullyVisibleFrom(const Node& element, Size screen = CanvasSize);
bool IsVisibleFrom(const Node& element, Size screen = CanvasSize);

} // namespace Extensions

namespace UIExtensions {

/// A picture of exactly the target size: `source` cut round its centre to those proportions, then scaled.
/// Null when the source or the target is empty.
QImage ResampleAndCrop(const QImage& source, int targetWidth, int targetHeight);

} // namespace UIExtensions
} // namespace Nimbra
