#include "support/BankerMarks.h"

#include "support/ItemSearch.h"
#include "support/LayoutItems.h"

#include <QLineF>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Nimbra::Testing {
namespace {

using Layout::AreOneThing;
using Layout::DrawnArea;
using Layout::IsA;
using Layout::Kind;
using Layout::KindOf;
using Layout::Paints;
using Layout::SeatOf;

/// A seat's picture is drawn 7 inside its square, and its ring 4 inside.
constexpr double PictureInset = 7;
constexpr double RingInset = 4;
/// The gap between the coin and the picture's ring, or the cards that lie over the picture.
constexpr double RingGap = 4;
constexpr double CardsGap = 6;
/// A seat's result pill is this high.
constexpr double ResultHeight = 36;
/// A seat whose square's top lies this close under the top bar may keep the coin lower, on the felt.
constexpr double CloseUnderTheBar = 20;

/// What is wrong with the place of `mark`, a shown banker's coin, on the app's screen: empty where it stands in the
/// top right corner beside its seat's picture, at every seat (in the top left one where the seat's own result starts in
/// the right; or, while the table's cards lie over the picture, beside them on the side away from the felt's middle,
/// the right at the seat across the felt's middle), its top level with the picture's square, 4 clear of the
/// picture's ring or 6 clear of the cards over the picture; and where any painted thing of the table lies over it or
/// under it, beyond a sliver.
QStringList FaultsOf(QQuickItem& canvas, const QRectF& topBar, QQuickItem& mark) {
    QStringList faults;
    const QQuickItem* seat = SeatOf(mark);
    if (seat == nullptr)
        return {"a banker's coin of no seat"};
    const QString name = seat->objectName();
    const QRectF coin = CanvasRect(mark);
    const double scale = coin.width() / 40;
    QQuickItem* picture = nullptr;
    std::vector<QQuickItem*> seatCards;
    for (QQuickItem* part : Descendants(*const_cast<QQuickItem*>(seat))) {
        const QString partName = part->objectName();
        if (partName == "avatar" || partName == "profilePicture")
            picture = part;
        if (partName.startsWith("holdingCard"))
            seatCards.push_back(part);
    }
    if (picture == nullptr)
        return {name + " has no picture"};
    const double inset = PictureInset * scale;
    const QRectF square = CanvasRect(*picture).adjusted(-inset, -inset, inset, inset);
    // Where the table deals a seat's cards over its picture: those that lie there now, at any opacity. While none
    // does, the coin stands at the picture's corner as at any other table.
    std::vector<QRectF> cards;
    for (QQuickItem* card : seatCards) {
        if (const QRectF box = CanvasRect(*card); CanBeSeen(*card) && box.intersects(square))
            cards.push_back(box);
    }
    const QRectF screen = CanvasRect(canvas);

    if (cards.empty()) {
        // The left corner only where the seat's own result starts in the right one, at the picture's top.
        const QRectF corner = coin.translated(2 * (square.center().x() - coin.center().x()), 0);
        bool resultInTheCorner = false;
        for (QQuickItem* part : Descendants(*const_cast<QQuickItem*>(seat))) {
            const QRectF result = CanvasRect(*part);
            resultInTheCorner =
                resultInTheCorner || (part->objectName() == "winLoseAmount" && result.left() > square.center().x() &&
                                      result.left() < corner.right() && result.top() < corner.bottom() &&
                                      result.top() + ResultHeight * scale > corner.top());
        }
        if (coin.center().x() < square.center().x() && !resultInTheCorner)
            faults << name + "'s coin stands at the picture's left";
    } else if (const bool onTheRight = square.center().x() > screen.center().x() + scale ||
                                       std::abs(square.center().x() - screen.center().x()) <= scale;
               (coin.center().x() > square.center().x()) != onTheRight) {
        // A seat at the felt's middle across has no side away from it: its coin stands at the right, the one corner,
        // beside the cards that lie over the picture.
        faults << name + "'s coin stands on the side of the felt's middle";
    }
    const double top = (coin.top() - square.top()) / scale;
    const double underTheBar = (square.top() - topBar.bottom()) / scale;
    if (std::abs(top) > 0.6 && !(top > 0 && underTheBar < CloseUnderTheBar))
        faults << QString("%1's coin stands %2 below the top of the picture").arg(name).arg(top, 0, 'f', 1);
    const double ringGap =
        (QLineF(coin.center(), square.center()).length() - square.width() / 2 - coin.width() / 2) / scale + RingInset;
    if (cards.empty() ? std::abs(ringGap - RingGap) > 0.6 : ringGap < RingGap - 0.6)
        faults << QString("%1's coin stands %2 from the picture's ring").arg(name).arg(ringGap, 0, 'f', 1);
    if (!cards.empty()) {
        const double gap =
            std::ranges::min(cards | std::views::transform([&coin](const QRectF& card) { return Gap(card, coin); })) /
            scale;
        if (std::abs(gap - CardsGap) > 0.6)
            faults << QString("%1's coin stands %2 from its cards").arg(name).arg(gap, 0, 'f', 1);
    }

    // The felt, the rail and the bands reach under everything; anything else drawn where the coin is lies on it or
    // under it.
    const QRectF inside = coin.adjusted(scale, scale, -scale, -scale);
    for (QQuickItem* item : Descendants(canvas)) {
        if (!CanBeSeen(*item) || !Paints(*item) || AreOneThing(*item, mark))
            continue;
        // What an item that clips holds is drawn only inside it, as a winner's rays are within their band.
        QRectF drawn = item->mapRectToScene(DrawnArea(*item));
        for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
            if (up->clip())
                drawn &= up->mapRectToScene(up->boundingRect());
        }
        const bool background = drawn.width() > 400 * scale || drawn.height() > 300 * scale;
        if ((background && KindOf(*item) == Kind::Other) || !drawn.intersects(inside))
            continue;
        const QQuickItem* owner = SeatOf(*item);
        faults << QString("%1's coin meets %2 of %3")
                      .arg(name, item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName(),
                           owner != nullptr ? owner->objectName() : QString("the table"));
    }
    return faults;
}

} // namespace

QStringList BankerMarkFaults(QQuickItem& canvas, const QRectF& topBar, int& shown) {
    QStringList faults;
    for (QQuickItem* item : Descendants(canvas)) {
        if (IsA(*item, "BankerMark") && CanBeSeen(*item)) {
            ++shown;
            faults << FaultsOf(canvas, topBar, *item);
        }
    }
    return faults;
}

} // namespace Nimbra::Testing
