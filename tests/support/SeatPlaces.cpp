/*
 * Measures where a table's seats, their plates and the things around them are drawn, and reports
 * layout faults as text, where an empty string means the check passed. The seat checks start from
 * ShownSeats, turn items into boxes with CanvasRect so that items under different parents can be
 * compared, and weigh those boxes by Gap or by their centres. Checks that take a list of names and
 * boxes tie each box to its seat by the name, which is how SeatParts feeds NeighboursTooNear. The
 * functions keep no state between calls, so a result holds only for the layout at that moment.
 */
#include "support/SeatPlaces.h"

#include "support/ItemSearch.h"

#include <QLineF>
#include <QQuickItem>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace Nimbra::Testing {

// Looks at direct children only and keeps their order. The pointers are borrowed from the item
// tree, so they must not outlive the seats.
std::vector<QQuickItem*> ShownSeats(QQuickItem& seats) {
    std::vector<QQuickItem*> shown;
    for (QQuickItem* seat : seats.childItems())
        if (seat->objectName().startsWith("seat") && CanBeSeen(*seat))
            shown.push_back(seat);
    return shown;
}

QRectF PlateOf(QQuickItem& seat) {
    return PlateUnder(seat, "nameText");
}

QRectF PlateUnder(QQuickItem& seat, const QString& nameText) {
    // The first descendant of that name decides, shown or not, and its parent is the plate. A seat
    // without such a label is measured by its whole box instead.
    for (QQuickItem* item : Descendants(seat)) {
        if (item->objectName() == nameText && item->parentItem())
            return CanvasRect(*item->parentItem());
    }
    return CanvasRect(seat);
}

QString NearestPlate(QQuickItem& seats, const QRectF& box) {
    QString nearest;
    std::pair best{0.0, 0.0};
    for (QQuickItem* seat : ShownSeats(seats)) {
        const QRectF plate = PlateOf(*seat);
        // Pairs compare by the gap first and by the centres only on a tie: {0, 30} beats {0, 45},
        // and {0, 45} beats {3, 10}.
        const std::pair distance{Gap(box, plate), QLineF(box.center(), plate.center()).length()};
        // A shown seat's name starts with "seat" and so is not empty, which makes an empty
        // `nearest` mean that no seat has been measured yet; the zeros in `best` are never
        // compared.
        if (nearest.isEmpty() || distance < best) {
            best = distance;
            nearest = seat->objectName();
        }
    }
    return nearest;
}

QRectF ShownRect(QQuickItem& item) {
    QRectF shown;
    // The item itself where it draws, as a pill or a plate does under its text.
    if (item.flags().testFlag(QQuickItem::ItemHasContents) && item.width() > 0 && item.height() > 0 && CanBeSeen(item))
        shown = CanvasRect(item);
    for (QQuickItem* part : Descendants(item)) {
        // An item with children but no content of its own is a mere container, and its box could
        // be larger than what is seen. A childless item counts even without the flag.
        const bool draws = part->flags().testFlag(QQuickItem::ItemHasContents) || part->childItems().isEmpty();
        if (draws && part->width() > 0 && part->height() > 0 && CanBeSeen(*part))
            shown = shown.united(CanvasRect(*part));
    }
    // United with a null rectangle, a box stays as it is, so the first part found sets the bounds.
    // Where nothing is shown the result is a null rectangle.
    return shown;
}

std::vector<std::pair<QString, QRectF>> DrawnBubble(QQuickItem& bubble) {
    std::vector<std::pair<QString, QRectF>> drawn;
    for (QQuickItem* part : bubble.childItems()) {
        // A box drawn once as a picture lays that picture beside itself, where the box stands.
        if (part->inherits("QQuickText") || part->inherits("QQuickShaderEffectSource") || !CanBeSeen(*part))
            continue;
        // The bubble fills the message's box; the tail stands out of one of its sides.
        const bool body = part->width() == bubble.width() && part->height() == bubble.height();
        // The body is told from the tail by its size alone, matched exactly to the bubble's, so a
        // body inset by even one unit would be listed as a tail.
        drawn.emplace_back(body ? "the message" : "its tail", CanvasRect(*part));
    }
    // False sorts before true, so the projection puts the message first whatever the order of the
    // children.
    std::ranges::sort(drawn, {}, [](const auto& part) { return part.first != "the message"; });
    return drawn;
}

QQuickItem& PartOf(QQuickItem& container, QQuickItem& descendant) {
    QQuickItem* part = &descendant;
    // Climbs until the parent is `container`. The descendant must lie under it, or the climb ends
    // at the topmost item instead.
    while (part->parentItem() && part->parentItem() != &container)
        part = part->parentItem();
    return *part;
}

namespace {

/// How far `box` stands from `seat`'s part that `partOf` gives and from the nearest other shown seat's, as a fault
/// where the other is not `margin` farther.
std::string AwayFromIts(QQuickItem& seats, const QRectF& box, const QString& seat, double margin,
                        const std::function<QRectF(QQuickItem&)>& partOf, const char* part) {
    // Left empty until the named seat turns up, so that a seat that is not shown is reported as
    // such and not taken for one at distance 0.
    std::optional<double> own;
    QString nearest;
    double other = std::numeric_limits<double>::infinity();
    for (QQuickItem* each : ShownSeats(seats)) {
        const double gap = Gap(box, partOf(*each));
        if (each->objectName() == seat)
            own = gap;
        else if (gap < other)
            std::tie(other, nearest) = std::pair{gap, each->objectName()};
    }
    if (!own)
        return seat.toStdString() + " is not shown";
    // With 2 to its own and 6 to the nearest other, a margin of 4 passes and one of 5 is a fault.
    // Where no other seat is shown, `other` stays infinite and a finite distance of its own
    // passes.
    if (other - *own >= margin)
        return {};
    // Each arg call fills the lowest place numbers left, so the last one puts `nearest` in %4 and
    // `part` in %5, although %5 stands earlier in the text.
    return QString("%1 from %2's %5, %3 from %4's").arg(*own).arg(seat).arg(other).arg(nearest, part).toStdString();
}

} // namespace

std::string AwayFromItsPlate(QQuickItem& seats, const QRectF& box, const QString& seat, double margin) {
    return AwayFromIts(seats, box, seat, margin, PlateOf, "plate");
}

std::string AwayFromItsSeat(QQuickItem& seats, const QRectF& box, const QString& seat, double margin) {
    // Measures to the whole seat item, where AwayFromItsPlate goes through PlateOf.
    return AwayFromIts(
        seats, box, seat, margin, [](QQuickItem& each) { return CanvasRect(each); }, "seat");
}

std::string NearPlates(QQuickItem& seats, std::span<QQuickItem* const> items, double gap) {
    QStringList faults;
    for (QQuickItem* item : items) {
        if (!CanBeSeen(*item))
            continue;
        const QQuickItem* owner = item->parentItem();
        const QString name = (owner ? owner->objectName() + "/" : QString()) + item->objectName();
        for (QQuickItem* seat : ShownSeats(seats)) {
            // Both sides are in canvas units, unlike the gap in CountdownsTouching. An item
            // exactly `gap` away passes, and an item that belongs to a seat is held against its
            // own seat's plate too.
            if (const double apart = Gap(CanvasRect(*item), PlateOf(*seat)); apart < gap)
                faults << QString("%1: %2 from %3's plate").arg(name).arg(apart).arg(seat->objectName());
        }
    }
    return faults.join(QChar('\n')).toStdString();
}

std::string StatusesAwayFromTheirSeats(QQuickItem& seats) {
    return ItemsAwayFromTheirSeats(seats, [](const QString& name) { return name.startsWith("Status_"); });
}

std::string CountdownsTouching(QQuickItem& seats, const QStringList& parts, double gap) {
    // The gap is the table's own units, however large the screen draws it.
    const double scale = CanvasRect(seats).width() / seats.width();
    const std::vector<QQuickItem*> shown = ShownSeats(seats);
    // Gathered from all shown seats before any countdown is measured, because a countdown may
    // touch a neighbour's things as well as its own seat's. `parts` must not name the pill, or its
    // own box would be among them.
    std::vector<std::pair<QString, QRectF>> others;
    for (QQuickItem* seat : shown) {
        others.emplace_back(seat->objectName() + "'s plate", PlateOf(*seat));
        for (QQuickItem* part : Descendants(*seat)) {
            if (parts.contains(part->objectName()) && CanBeSeen(*part))
                others.emplace_back(seat->objectName() + "/" + part->objectName(), CanvasRect(*part));
        }
    }
    QStringList faults;
    for (QQuickItem* seat : shown) {
        QQuickItem* countdown = nullptr;
        QQuickItem* pill = nullptr;
        for (QQuickItem* part : Descendants(*seat)) {
            if (part->objectName() == "Status_Reserved")
                countdown = part;
            else if (part->objectName() == "StatusUnderlay")
                pill = part;
        }
        // The countdown item tells whether one is showing, while the pill gives the box to
        // measure. A seat that lacks either is passed over without a fault.
        if (!countdown || !pill || !CanBeSeen(*countdown))
            continue;
        const QRectF box = CanvasRect(*pill);
        for (const auto& [name, other] : others) {
            // The 0.01 absorbs rounding from the scaling: for a gap of 8, a distance of 7.995
            // passes and 7.98 is a fault.
            if (const double apart = Gap(box, other) / scale; apart < gap - 0.01)
                faults << QString("%1's countdown: %2 from %3").arg(seat->objectName()).arg(apart).arg(name);
        }
    }
    return faults.join(QChar('\n')).toStdString();
}

std::string StatusesSideBySide(QQuickItem& seats, double apart) {
    std::vector<std::pair<QString, QRectF>> statuses;
    for (QQuickItem* seat : ShownSeats(seats)) {
        for (QQuickItem* status : Descendants(*seat)) {
            if (status->objectName().startsWith("Status_") && CanBeSeen(*status))
                statuses.emplace_back(seat->objectName() + "/" + status->objectName(), CanvasRect(*status));
        }
    }
    QStringList faults;
    for (auto one = statuses.begin(); one != statuses.end(); ++one) {
        // Starting after `one` meets each pair once and never holds a badge against itself.
        for (auto other = std::next(one); other != statuses.end(); ++other) {
            // The text before the first slash is the seat, "seat0" in "seat0/Status_Raise". Badges
            // of one seat may stand as close as they like.
            const bool sameSeat = one->first.section('/', 0, 0) == other->first.section('/', 0, 0);
            if (const double gap = Gap(one->second, other->second); !sameSeat && gap < apart)
                faults << QString("%1 and %2: %3 apart").arg(one->first, other->first).arg(gap);
        }
    }
    return faults.join(QChar('\n')).toStdString();
}

namespace {

/// The gap between two boxes that face each other: between their near edges where they stand apart, and as far as
/// both reach the other way. Boxes that stand apart both ways, or overlap, do not face each other.
std::optional<QRectF> FacingGap(const QRectF& one, const QRectF& other) {
    // The comparisons are strict, so boxes that share an edge count as not apart, and two that
    // merely touch have no facing gap.
    const bool across = one.right() < other.left() || other.right() < one.left();
    const bool down = one.bottom() < other.top() || other.bottom() < one.top();
    if (across == down)
        return std::nullopt;
    // Boxes at x 0 to 100, y 0 to 50 and at x 160 to 260, y 20 to 70 face each other across, and
    // their gap is x 100 to 160, y 20 to 50: the space between the near edges, by the height both
    // cover.
    if (across)
        return QRectF(QPointF(std::min(one.right(), other.right()), std::max(one.top(), other.top())),
                      QPointF(std::max(one.left(), other.left()), std::min(one.bottom(), other.bottom())));
    return QRectF(QPointF(std::max(one.left(), other.left()), std::min(one.bottom(), other.bottom())),
                  QPointF(std::min(one.right(), other.right()), std::max(one.top(), other.top())));
}

} // namespace

std::string SharingTheGapBetween(QQuickItem& seats, std::span<const std::pair<QString, QRectF>> owned) {
    std::map<QString, QRectF> seatRects;
    for (QQuickItem* seat : ShownSeats(seats))
        seatRects.emplace(seat->objectName(), CanvasRect(*seat));
    QStringList faults;
    for (auto one = owned.begin(); one != owned.end(); ++one) {
        for (auto other = std::next(one); other != owned.end(); ++other) {
            // Names here must be bare seat names, as they are looked up whole among the shown
            // seats; any other name is skipped. The check also means the lookups by [] below add
            // no entries.
            if (one->first == other->first || !seatRects.contains(one->first) || !seatRects.contains(other->first))
                continue;
            const std::optional<QRectF> gap = FacingGap(seatRects[one->first], seatRects[other->first]);
            // The two seats only touch the gap along its edges, which intersects does not count,
            // so a hit here means that another seat reaches into the space between them.
            if (!gap ||
                std::ranges::any_of(seatRects, [&gap](const auto& seat) { return gap->intersects(seat.second); }))
                continue;
            // A thing belongs to the gap by its centre, so one that merely pokes into it from
            // elsewhere is left alone.
            if (!gap->contains(one->second.center()) || !gap->contains(other->second.center()))
                continue;
            // Each wholly in its own seat's half of the gap, and nearer its own seat than the other's thing, reads as
            // its own.
            const QPointF middle = gap->center();
            const QRectF& oneSeat = seatRects[one->first];
            const QRectF& otherSeat = seatRects[other->first];
            const bool across = oneSeat.right() < otherSeat.left() || otherSeat.right() < oneSeat.left();
            // The side is taken from where the seat lies, so the pair may come in either order. In
            // a gap from x 100 to 160 the middle is 130: the left seat's box must end by 130 and
            // the right seat's must start there or later.
            const auto inOwnHalf = [&](const QRectF& seat, const QRectF& box) {
                if (across)
                    return seat.center().x() < middle.x() ? box.right() <= middle.x() : box.left() >= middle.x();
                return seat.center().y() < middle.y() ? box.bottom() <= middle.y() : box.top() >= middle.y();
            };
            const double apart = Gap(one->second, other->second);
            // Both things must pass both tests. Two that stand 5 from their own seats and 20 from
            // each other are fine; at 10 and 10 the strict comparison makes them a fault, even
            // with each in its own half.
            if (inOwnHalf(oneSeat, one->second) && inOwnHalf(otherSeat, other->second) &&
                Gap(one->second, oneSeat) < apart && Gap(other->second, otherSeat) < apart)
                continue;
            faults << QString("%1's and %2's between their seats").arg(one->first, other->first);
        }
    }
    return faults.join(QChar('\n')).toStdString();
}

std::string BetweenTwoPlates(QQuickItem& seats, const QString& seat, const QRectF& box) {
    std::map<QString, QRectF> plates;
    for (QQuickItem* each : ShownSeats(seats))
        plates.emplace(each->objectName(), PlateOf(*each));
    if (!plates.contains(seat))
        return seat.toStdString() + " is not shown";
    const QRectF own = plates.at(seat);
    QStringList faults;
    for (const auto& [other, plate] : plates) {
        // A plate is not paired with itself, and an empty gap covers both that case and plates
        // that do not face each other.
        const std::optional<QRectF> gap = other == seat ? std::nullopt : FacingGap(own, plate);
        if (!gap || !gap->contains(box.center()) ||
            std::ranges::any_of(plates, [&gap](const auto& each) { return gap->intersects(each.second); }))
            continue;
        // Halfway between the two it reads as either's; nearer one than that, as that one's.
        const bool across = own.right() < plate.left() || plate.right() < own.left();
        const QPointF middle = gap->center();
        // Only a box that reaches the middle is a fault. With the gap from x 100 to 160 and the
        // middle at 130, a box from 110 to 150 is one, while a box from 105 to 125 reads as the
        // left plate's.
        if (across ? box.left() <= middle.x() && middle.x() <= box.right()
                   : box.top() <= middle.y() && middle.y() <= box.bottom())
            faults << QString("between %1's plate and %2's").arg(seat, other);
    }
    return faults.join(QChar('\n')).toStdString();
}

std::string NeighboursTooNear(std::span<const std::pair<QString, QRectF>> owned, double apart) {
    // The nearest two things of each two seats: their gap and their names.
    std::map<std::pair<QString, QString>, std::tuple<double, QString, QString>> nearest;
    for (auto one = owned.begin(); one != owned.end(); ++one) {
        for (auto other = std::next(one); other != owned.end(); ++other) {
            const QString oneSeat = one->first.section('/', 0, 0);
            const QString otherSeat = other->first.section('/', 0, 0);
            if (oneSeat == otherSeat)
                continue;
            // Ordering the two names gives a pair of seats one key whichever is met first, and the
            // names of the things are swapped along with it so that they match the key. The order
            // is by text, which serves since it only has to be consistent.
            const bool inOrder = oneSeat < otherSeat;
            const std::pair seats = inOrder ? std::pair{oneSeat, otherSeat} : std::pair{otherSeat, oneSeat};
            const double gap = Gap(one->second, other->second);
            // The strict comparison keeps the first pair found among equally near ones.
            if (const auto found = nearest.find(seats); found == nearest.end() || gap < std::get<0>(found->second))
                nearest[seats] = {gap, inOrder ? one->first : other->first, inOrder ? other->first : one->first};
        }
    }
    QStringList faults;
    for (const auto& [seats, closest] : nearest) {
        // Judged only once the nearest things are known, so two seats give one line at most
        // however many of their things are too close.
        if (const auto& [gap, one, other] = closest; gap < apart)
            faults << QString("%1 and %2: %3 apart").arg(one, other).arg(gap);
    }
    return faults.join(QChar('\n')).toStdString();
}

std::vector<std::pair<QString, QRectF>> SeatParts(QQuickItem& seats,
                                                  const std::function<bool(const QString&)>& isLeftOut) {
    std::vector<std::pair<QString, QRectF>> parts;
    for (QQuickItem* seat : ShownSeats(seats)) {
        for (QQuickItem* part : Descendants(*seat)) {
            bool leftOut = false;
            QStringList path;
            // Walks from the part up to its seat, so a name accepted by `isLeftOut` drops
            // everything beneath that item as well as the item itself. The seat's own name is not
            // asked about.
            for (const QQuickItem* at = part; at && at != seat && !leftOut; at = at->parentItem()) {
                leftOut = isLeftOut(at->objectName());
                // Unnamed items leave no trace in the path. If none on the way has a name, the
                // result is "seat4/", from which NeighboursTooNear still reads "seat4".
                if (!at->objectName().isEmpty())
                    path.prepend(at->objectName());
            }
            if (!leftOut && part->childItems().isEmpty() && part->width() > 0 && part->height() > 0 && CanBeSeen(*part))
                parts.emplace_back(seat->objectName() + "/" + path.join(u'/'), CanvasRect(*part));
        }
    }
    return parts;
}

std::string ItemsAwayFromTheirSeats(QQuickItem& seats, const std::function<bool(const QString&)>& isOwned) {
    const std::vector<QQuickItem*> shown = ShownSeats(seats);
    QStringList faults;
    for (QQuickItem* seat : shown) {
        // This is the box of the whole seat item, not the panel that PlateOf finds, so the width
        // and the centre below are the seat's.
        const QRectF plate = CanvasRect(*seat);
        for (QQuickItem* status : Descendants(*seat)) {
            if (!isOwned(status->objectName()) || !CanBeSeen(*status))
                continue;
            const QRectF box = CanvasRect(*status);
            const QString name = seat->objectName() + "/" + status->objectName();
            // Touching the edge is still beside: against a width from 100 to 200, a box that
            // starts at 200 is a fault. The centres are checked all the same, so one item can give
            // several lines.
            if (box.right() <= plate.left() || box.left() >= plate.right())
                faults << QString("%1: beside the plate's width, %2 away").arg(name).arg(Gap(box, plate));
            const double own = QLineF(box.center(), plate.center()).length();
            for (QQuickItem* other : shown) {
                // A tie is a fault too, as the item then reads as either seat's. The seat itself
                // has to be left out, since its distance would always tie with its own.
                if (const double theirs = QLineF(box.center(), CanvasRect(*other).center()).length();
                    other != seat && own >= theirs)
                    faults << QString("%1: nearer %2, %3 from its centre and %4 from its own")
                                  .arg(name, other->objectName())
                                  .arg(theirs)
                                  .arg(own);
            }
        }
    }
    return faults.join(QChar('\n')).toStdString();
}

// The seat must already have a parent item, as the result is a reference to it.
QQuickItem& SeatsBeside(QQuickItem& seat) {
    return *seat.parentItem();
}

std::string ApartFromTheOtherSeats(QQuickItem& seats, const QRectF& box, const QString& seat, double apart,
                                   const QQuickItem& bar, double belowTheBar) {
    QStringList faults;
    for (QQuickItem* other : ShownSeats(seats)) {
        // The box's own seat is skipped by name, so `seat` must match its objectName exactly or
        // that seat is measured as a stranger.
        if (const double gap = Gap(box, CanvasRect(*other)); other->objectName() != seat && gap < apart)
            faults << QString("%1 from %2").arg(gap).arg(other->objectName());
    }
    // Counts downward from the bar's lower edge: with the bar ending at 60 and the box starting at
    // 66 the gap is 6, a fault when 8 is asked for. A box that reaches up over that edge gives a
    // negative number, a fault for any `belowTheBar` of zero or more.
    if (const double gap = box.top() - CanvasRect(bar).bottom(); gap < belowTheBar)
        faults << QString("%1 below the top bar").arg(gap);
    return faults.join(QChar('\n')).toStdString();
}

} // namespace Nimbra::Testing
