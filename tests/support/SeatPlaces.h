#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QQuickItem;

namespace Nimbra::Testing {

/// Each shown status badge (an item named "Status_...") under one of the seats ("seat0", "seat1", ...) of `seats`
/// that does not stand in its own seat's place: above, below or beside the picture, it must reach into its own plate's
/// width, and its centre lie nearer its own plate's centre than any other seat's. One line a fault, such as
/// "seat0/Status_Raise: beside the plate's width, 4 away".
std::string StatusesAwayFromTheirSeats(QQuickItem& seats);

/// Each two shown status badges of different seats of `seats` that stand less than `apart` from each other, and so
/// read as a pair between their plates rather than each as its own seat's. One line a fault, such as
/// "seat0/Status_Folded and seat1/Status_Folded: 82 apart".
std::string StatusesSideBySide(QQuickItem& seats, double apart);

/// Each shown reserved countdown under one of the seats of `seats` whose pill stands within `gap` (in the table's own
/// units) of a shown seat's
/// plate, its own among them, or of a shown item under a seat named in `parts` (its cards, say), its own seat's too.
/// One line a fault, such as "seat3's countdown: 0 from seat2's plate".
std::string CountdownsTouching(QQuickItem& seats, const QStringList& parts, double gap);

/// Each two of `owned` (a seat's name, such as "seat4", and the box of something of that seat's) of two seats that
/// face each other across or down with no other seat between them, and that both stand in the gap between the two,
/// where neither reads as one seat's rather than the other's: two that each lie wholly in their own seat's half of the
/// gap, nearer their own seat than each other, read as their own. One line a pair, such as "seat5's and seat4's between
/// their seats".
std::string SharingTheGapBetween(QQuickItem& seats, std::span<const std::pair<QString, QRectF>> owned);

/// Whether `box`, which is `seat`'s, lies between its plate and the plate of another seat that faces it across or
/// down with no plate between them, reaching the gap's middle, where it reads as either's: "" or the fault, such as
/// "between seat0's plate and seat1's".
std::string BetweenTwoPlates(QQuickItem& seats, const QString& seat, const QRectF& box);

/// Each two seats of `owned` (a seat's name, such as "seat4", or the name of one of its things after it, such as
/// "seat4/stack", and the box of that thing, its plate among them) whose things stand less than `apart` from each
/// other, so that the two seats' rows touch and neither reads as its own. One line a pair, its nearest two things, such
/// as "seat0/cardHolder and seat1: 8 apart".
std::string NeighboursTooNear(std::span<const std::pair<QString, QRectF>> owned, double apart);

/// What each shown seat of `seats` draws outside its plate, for `NeighboursTooNear`: its shown parts that hold no
/// others, each with its seat's name, but those under an item whose name `isLeftOut` accepts (a chat bubble, say).
std::vector<std::pair<QString, QRectF>> SeatParts(QQuickItem& seats,
                                                  const std::function<bool(const QString&)>& isLeftOut);

/// The same for each shown item under a seat whose name `isOwned` accepts, such as a result or a points pill.
std::string ItemsAwayFromTheirSeats(QQuickItem& seats, const std::function<bool(const QString&)>& isOwned);

/// The shown seats ("seat0", "seat1", ...) among the children of `seats`.
std::vector<QQuickItem*> ShownSeats(QQuickItem& seats);

/// A seat's plate on the canvas: the panel that bears its name and its money, under its picture.
QRectF PlateOf(QQuickItem& seat);

/// The panel under the label named `nameText` in `seat`, on the canvas: the plate of a seat whose name bears a name
/// of its own.
QRectF PlateUnder(QQuickItem& seat, const QString& nameText);

/// The shown seat of `seats` whose plate lies nearest `box` (by the gap between them, then by their centres), or ""
/// where no seat is shown.
QString NearestPlate(QQuickItem& seats, const QRectF& box);

/// What of `item` is shown, on the canvas: the item itself where it draws (a pill under its text) and its shown parts
/// that draw something or hold no others (a stack's shown chips, their faces and its amount, not its empty slots).
QRectF ShownRect(QQuickItem& item);

/// A chat message as it is drawn, on the canvas: "the message", its bubble, first, then "its tail", each apart, and
/// not the box its lines are laid out in, which is as wide as the longest line that the bubble holds however short
/// the message.
std::vector<std::pair<QString, QRectF>> DrawnBubble(QQuickItem& bubble);

/// The child of `container` that holds `descendant` (or is it): a whole stack, say, for one of its texts.
QQuickItem& PartOf(QQuickItem& container, QQuickItem& descendant);

/// Whether `box`, which is `seat`'s, reads as its: nearer its plate than any other shown seat's by `margin` at least.
/// "" or the fault, such as "2 from seat3's plate, 6 from seat2's".
std::string AwayFromItsPlate(QQuickItem& seats, const QRectF& box, const QString& seat, double margin);

/// The same by the whole seats, picture and plate, as the eye takes them: a bet that stands just over a neighbour's
/// picture reads as the neighbour's, however far its plate. "" or the fault, such as "27 from seat2's seat, 17 from
/// seat3's".
std::string AwayFromItsSeat(QQuickItem& seats, const QRectF& box, const QString& seat, double margin);

/// Each of `items` that stands within `gap` of a shown seat's plate, or over it. One line a fault, such as
/// "ownCard1: 2 from seat5's plate".
std::string NearPlates(QQuickItem& seats, std::span<QQuickItem* const> items, double gap);

/// The item that holds `seat` and the seats beside it, for the checks below.
QQuickItem& SeatsBeside(QQuickItem& seat);

/// Whether `box`, a part of `seat`, keeps apart from the rest of the table: `apart` or more from every other shown
/// seat of `seats`, and `belowTheBar` or more below `bar`, the top bar above them all. "" or one line a fault, such
/// as "12 from seat1".
std::string ApartFromTheOtherSeats(QQuickItem& seats, const QRectF& box, const QString& seat, double apart,
                                   const QQuickItem& bar, double belowTheBar);

} // namespace Nimbra::Testing
