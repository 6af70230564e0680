#pragma once

#include <span>

namespace Nimbra {

/// A rectangle as the play-now list lays itself out: from the top left of the scene, with y pointing down.
struct ScreenBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    [[nodiscard]] constexpr double Right() const { return Left + Width; }
    [[nodiscard]] constexpr double Bottom() const { return Top + Height; }
    bool operator==(const ScreenBox&) const = default;
};

/// An upward list's room over a table: its sides, its foot above the button, and its heights.
struct UpwardList {
    double Left = 0;
    double Right = 0;
    double Foot = 0;
    /// The top that gives room for every line and the title, or as many as fit below `Ceiling`.
    double Natural = 0;
    /// The highest that it may reach: below the top bar, or what else stands above the list.
    double Ceiling = 0;
    /// Between the list and a part that it stops below or rises over.
    double Gap = 0;
    /// The headings and every line, without the title, with the list's margins.
    double BareHeight = 0;
    /// The height of one line, and of the headings: the farthest that the list rises beyond `Natural` to cover a part
    /// whole.
    double LineHeight = 0;
};

/// A top for the list under which each of `wholeParts` (a seat's plate, its banker mark, an empty seat's sit button)
/// lies whole or not at all: risen a little from the natural top to cover a part whole; or else stopped below the
/// parts, where that leaves room for every line, if not for the title; or risen however far it must; or stopped below
/// them over fewer lines, which scroll, as long as the headings and one line fit; or else at the ceiling.
[[nodiscard]] double TopClearOf(std::span<const ScreenBox> wholeParts, const UpwardList& list);

/// Rows of one height under an upward list, as the lobby's rooms lie, from the top of the scene.
struct RowGrid {
    double Pitch = 0;
    /// A boundary between two rows, as they now lie, scrolled or not.
    double Edge = 0;
    /// The highest boundary in sight.
    double Top = 0;
};

/// The boundary between two rows at `top` or above it, so that no row shows in part above the list; never above the
/// highest row in sight.
[[nodiscard]] double RowBoundaryAbove(double top, const RowGrid& rows);

} // namespace Nimbra
