#pragma once

#include <cmath>

namespace Nimbra {

/// Canvas units, with the origin at a centre and y pointing up.
struct Point {
    double X = 0;
    double Y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    constexpr Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    constexpr Point operator*(double factor) const { return {X * factor, Y * factor}; }
};

struct Size {
    double Width = 0;
    double Height = 0;

    bool operator==(const Size&) const = default;
};

/// Every scene is laid out on this, and scaled as a whole to the screen.
inline constexpr Size CanvasSize{1280, 720};

/// Exactly `from` at 0 and exactly `to` at 1.
[[nodiscard]] constexpr Point Lerp(Point from, Point to, double progress) {
    return {std::lerp(from.X, to.X, progress), std::lerp(from.Y, to.Y, progress)};
}

[[nodiscard]] inline double Distance(Point from, Point to) {
    return std::hypot(to.X - from.X, to.Y - from.Y);
}

} // namespace Nimbra
