/*
 * Changes alpha while keeping the rest of a colour, tests corners against the screen, and
 * resamples images. Resampling picks one scale for both axes, walks the target pixel by pixel, and
 * reads each colour through a bilinear blend of the source.
 */
#include "framework/ui/UIExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Nimbra {
namespace {

constexpr int CornerCount = 4;

/// The colour at a point that lies inside `image`, blended from the four pixels round it.
QRgb SampleBilinear(const QImage& image, double x, double y) {
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    // At a whole coordinate `ceil` gives the same pixel as the truncation, so the last column
    // needs no neighbour beyond it. At x = 2.25, columns 2 and 3 blend with weights 0.75 and 0.25.
    const int right = static_cast<int>(std::ceil(x));
    const int bottom = static_cast<int>(std::ceil(y));
    const std::array pixels{image.pixel(left, top), image.pixel(left, bottom), image.pixel(right, top),
                            image.pixel(right, bottom)};
    const auto blend = [&](int (*channel)(QRgb)) {
        const double leftColumn = std::lerp(channel(pixels[0]), channel(pixels[1]), y - top);
        const double rightColumn = std::lerp(channel(pixels[2]), channel(pixels[3]), y - top);
        return qRound(std::lerp(leftColumn, rightColumn, x - left));
    };
    return qRgba(blend(qRed), blend(qGreen), blend(qBlue), blend(qAlpha));
}

QColor WithAlpha(QColor color, float alpha) {
    color.setAlphaF(std::clamp(alpha, 0.0F, 1.0F));
    return color;
}

} // namespace

void Extensions::SetAlpha(const Label& label, float alpha) {
    label.SetColor(WithAlpha(label.Color(), alpha));
}

void UIExtensions::SetAlpha(const Picture& image, float alpha) {
    image.SetTint(WithAlpha(image.Tint(), alpha));
}

int Extensions::CountCornersVisibleFrom(const Node& element, Size screen) {
    if (element.IsEmpty())
        return 0;
    const double x = element.GetSize().Width / 2;
    const double y = element.GetSize().Height / 2;
    const std::array<Point, CornerCount> corners{{{-x, -y}, {-x, y}, {x, y}, {x, -y}}};
    const Point screenCentre{screen.Width / 2, screen.Height / 2};
    return static_cast<int>(std::ranges::count_if(corners, [&](Point corner) {
        // World (0, 0) is taken as the middle of the screen, so the centre is added first.
        const Point point = screenCentre + element.ToWorld(corner);
        return point.X >= 0 && point.X < screen.Width && point.Y >= 0 && point.Y < screen.Height;
    }));
}

bool Extensions::IsFullyVisibleFrom(const Node& element, Size screen) {
    return CountCornersVisibleFrom(element, screen) == CornerCount;
}

bool Extensions::IsVisibleFrom(const Node& element, Size screen) {
    return CountCornersVisibleFrom(element, screen) > 0;
}

QImage UIExtensions::ResampleAndCrop(const QImage& source, int targetWidth, int targetHeight) {
    if (source.isNull() || targetWidth <= 0 || targetHeight <= 0)
        return {};
    const QImage pixels = source.convertToFormat(QImage::Format_ARGB32);
    const double width = pixels.width();
    const double height = pixels.height();
    // The smaller ratio lets the cut fit inside the source on both axes. For 400 by 200 pixels and
    // a 100 by 100 target, the ratios are 4 and 2: the step is 2, and the cut is 200 wide,
    // starting at `left` = 100 and `top` = 0.
    const double step = std::min(width / targetWidth, height / targetHeight);
    const double left = std::trunc((width - step * targetWidth) / 2);
    const double top = std::trunc((height - step * targetHeight) / 2);

    QImage target(targetWidth, targetHeight, QImage::Format_ARGB32);
    for (int y = 0; y < targetHeight; ++y) {
        // The limit matters when enlarging, on both axes: two rows drawn as four step by 0.5 and
        // reach 1.5, which `ceil` would turn into a row 2 that does not exist.
        const double sourceY = std::min(top + y * step, height - 1);
        for (int x = 0; x < targetWidth; ++x)
            target.setPixel(x, y, SampleBilinear(pixels, std::min(left + x * step, width - 1), sourceY));
    }
    return target;
}

} // namespace Nimbra
