#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>

#include <array>

namespace Nimbra {
namespace Extensions {

/// Clear white, so that a fade from it does not pass through grey.
inline constexpr QColor Transparent{255, 255, 255, 0};

/// `color` with its alpha replaced by `alpha`, from 0 to 1.
QColor WithAlpha(QColor color, double alpha);

/// How many of an element's four corners, given in screen pixels, lie on a screen of that size.
int CountCornersVisibleFrom(const std::array<QPointF, 4>& corners, QSizeF screen);
bool IsFullyVisibleFrom(const std::array<QPointF, 4>& corners, QSizeF screen);
bool IsVisibleFrom(const std::array<QPointF, 4>& corners, QSizeF screen);

} // namespace Extensions

namespace UIExtensions {

/// A picture of exactly the target size: `source` cut round its centre to those proportions, then scaled.
/// Null when the source or the target is empty.
QImage ResampleAndCrop(const QImage& source, int targetWidth, int targetHeight);

} // namespace UIExtensions
} // namespace Nimbra
