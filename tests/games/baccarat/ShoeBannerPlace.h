#pragma once

#include "support/Driver.h"
#include "support/ItemSearch.h"
#include "support/LayoutItems.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <string>

namespace Nimbra::Testing {

/// Where the shoe's banner of that name stands at both shoe tables, at the three shapes of screen: 360 wide, in the
/// middle of the bottom band once the bets are in (in a row with a winner's banner, where one shows), and over no seat,
/// card, bet area, text, button, dial or panel. Each fault is a line of the result.
inline std::string ShoeBannerFaults(Driver& table, const QString& path, bool betting) {
    std::string faults;
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        table.Resize(screen);
        const std::string size = QStringLiteral(" at %1x%2").arg(screen.width()).arg(screen.height()).toStdString();
        const QQuickItem& banner = *table.Find(path).Item();
        const QRectF box = CanvasRect(banner);
        const QRectF band = CanvasRect(*table.Find("bottomBand").Item());
        const double unit = band.width() / 1280;
        if (!CanBeSeen(banner))
            faults += "not shown" + size + "\n";
        if (std::abs(box.width() / unit - 360) > 0.5)
            faults += "as wide as " + std::to_string(box.width() / unit) + size + "\n";
        // The row of banners, which may hold a winner's beside it, is centred.
        const QRectF row = CanvasRect(*banner.parentItem());
        if (!betting && (std::abs(box.center().y() - (band.top() + 44 * unit)) > unit ||
                         std::abs(row.center().x() - band.center().x()) > unit))
            faults += "off the bottom band's middle" + size + "\n";
        QQuickItem& canvas = *banner.window()->contentItem();
        for (QQuickItem* item : Descendants(canvas)) {
            // The banner's own parts, the row that holds it, and what lies under them all.
            if (!CanBeSeen(*item) || Layout::IsWithin(*item, "ShoeBanners") ||
                Layout::IsSameOrAncestor(banner, *item) || Layout::IsSameOrAncestor(*item, banner))
                continue;
            const bool needed = Layout::KindOf(*item) != Layout::Kind::Other || Layout::IsA(*item, "SeatPlate") ||
                                Layout::IsA(*item, "BetArea") || Layout::IsA(*item, "TimerDigits") ||
                                Layout::IsA(*item, "Panel");
            const QRectF shared = box & CanvasRect(*item);
            if (needed && shared.width() > unit && shared.height() > unit)
                faults += "over " + Layout::Describe(*item).toStdString() + size + "\n";
        }
    }
    table.Resize({1280, 720});
    return faults;
}

/// Where the last round's black card stands at both shoe tables, at the three shapes of screen: shown, standing in the
/// shoe (at least half of it over the shoe's box, its foot in the shoe's lower half, so that it rises out of it) and
/// large enough to read on a phone, 38 by 54 or more in the canvas's units. Each fault is a line of the result.
inline std::string BlackCardFaults(Driver& table) {
    std::string faults;
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        table.Resize(screen);
        const std::string size = QStringLiteral(" at %1x%2").arg(screen.width()).arg(screen.height()).toStdString();
        const QQuickItem& card = *table.Find("blackCard").Item();
        const double unit = CanvasRect(*table.Find("bottomBand").Item()).width() / 1280;
        const QRectF box = CanvasRect(card);
        const QRectF shoe = CanvasRect(*table.Find("cardSource").Item());
        const QRectF inShoe = box & shoe;
        if (!CanBeSeen(card))
            faults += "not shown" + size + "\n";
        if (inShoe.width() * inShoe.height() < box.width() * box.height() / 2 ||
            box.bottom() < shoe.center().y() - unit)
            faults += "apart from the shoe" + size + "\n";
        if (card.width() * card.scale() < 38 || card.height() * card.scale() < 54 || box.height() / unit < 54)
            faults += "as small as " + std::to_string(card.width()) + "x" + std::to_string(card.height()) + size + "\n";
    }
    table.Resize({1280, 720});
    return faults;
}

} // namespace Nimbra::Testing
