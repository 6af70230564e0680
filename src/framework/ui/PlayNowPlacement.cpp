#include "framework/ui/PlayNowPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Nimbra {

double TopClearOf(std::span<const ScreenBox> wholeParts, const UpwardList& list) {
    // Edges that meet, as mapped through the canvas's scale, may stand a hair apart.
    constexpr double hair = 0.5;
    const auto within = [&list](const ScreenBox& box) {
        return box.Left >= list.Left - hair && box.Right() <= list.Right + hair && box.Bottom() <= list.Foot;
    };
    // The first part that a top at `edge` would show in part: one under the list that it does not cover whole.
    const auto cut = [&](double edge) -> std::optional<ScreenBox> {
        if (edge >= list.Foot)
            return std::nullopt;
        const auto found = std::ranges::find_if(wholeParts, [&](const ScreenBox& box) {
            const bool under =
                box.Left < list.Right && box.Right() > list.Left && box.Top < list.Foot && box.Bottom() > edge;
            return under && !(within(box) && box.Top >= edge - hair);
        });
        return found == wholeParts.end() ? std::nullopt : std::optional(*found);
    };

    double risen = list.Natural;
    for (auto box = cut(risen); box && within(*box) && box->Top - list.Gap >= list.Ceiling; box = cut(risen))
        risen = box->Top - list.Gap;
    double below = list.Natural;
    for (auto box = cut(below); box; box = cut(below))
        below = box->Bottom() + list.Gap;

    const bool rises = !cut(risen);
    if (rises && list.Natural - risen <= list.LineHeight)
        return risen;
    if (list.Foot - below >= list.BareHeight - hair)
        return below;
    if (rises)
        return risen;
    // The headings and one line, with the list's margins, if it has a line.
    const double oneLine = std::min(list.BareHeight, 2 * list.LineHeight + 2 * list.Gap);
    return list.Foot - below >= oneLine ? below : list.Ceiling;
}

double RowBoundaryAbove(double top, const RowGrid& rows) {
    const double rowsAbove = std::floor((top - rows.Edge) / rows.Pitch);
    return std::max(rows.Top, rows.Edge + rowsAbove * rows.Pitch);
}

} // namespace Nimbra
