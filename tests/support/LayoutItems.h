#pragma once

#include <QRectF>
#include <QString>

class QQuickItem;

/// What the layout check knows of a single item on the screen: what it is to the player, what it paints and where,
/// and which other items are its own parts.
namespace Nimbra::Testing::Layout {

/// `DealerButton`: the mark of the seat that deals, which tells the player the order of the round.
enum class Kind { Other, Name, Amount, Card, Tile, Button, Avatar, Text, DealerButton };

constexpr const char* KindNames[] = {"item", "name",         "amount", "card", "tile", "button", "player's picture",
                                     "text", "dealer button"};

/// Whether the item is, or is made from, the QML type of that name.
bool IsA(const QQuickItem& item, const char* qmlType);
bool IsWithin(const QQuickItem& item, const char* qmlType);
/// What a text or a text field shows, in one line; empty for anything else.
QString TextOf(const QQuickItem& item);
/// The name of the picture that the item draws, "a picture" for a downloaded one; empty for anything else.
QString PictureOf(const QQuickItem& item);
/// In the item's own units: as drawn, after a text that shrinks to fit has shrunk.
double FontSizeOf(const QQuickItem& text);
Kind KindOf(const QQuickItem& item);
/// Whether it puts anything on the screen: a hollow ring, a transparent rectangle or an empty text does not.
bool Paints(const QQuickItem& item);
/// The part of its own box that an item draws in.
QRectF DrawnArea(const QQuickItem& item);
bool IsSameOrAncestor(const QQuickItem& ancestor, const QQuickItem& item);
/// Parts of one control, or an item and one of its ancestors or descendants.
bool AreOneThing(const QQuickItem& a, const QQuickItem& b);
/// Cards or tiles of one hand overlap as a fan or a pile.
bool AreOneHand(const QQuickItem& a, const QQuickItem& b);
/// The seat that an item belongs to: its nearest ancestor named for a seat; none for an item of no seat.
const QQuickItem* SeatOf(const QQuickItem& item);
/// A seat's own cards or tiles may lie before its picture, as a hand is held before the player; a text, a chip or
/// another seat's cards may not.
bool IsHandBeforeItsPicture(const QQuickItem& picture, const QQuickItem& above);
/// The back that the player lifts to peek at their own cards or tiles: it lies over them on purpose.
bool IsPeekCover(const QQuickItem& item);
/// A card or a tile.
constexpr bool IsPiece(Kind kind) {
    return kind == Kind::Card || kind == Kind::Tile;
}
/// Light laid over the felt for a win, which the things beneath show through.
bool IsLight(const QQuickItem& item);
/// The item's path of object names, with its text or picture, as a finding names it.
QString Describe(const QQuickItem& item);

} // namespace Nimbra::Testing::Layout
