#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QQuickItem;

namespace Nimbra::Testing {

/// Every item below `root`, nearest first.
std::vector<QQuickItem*> Descendants(QQuickItem& root);

/// Shown, as are its ancestors, and not fully transparent.
bool CanBeSeen(const QQuickItem& item);

/// Its box on the canvas.
QRectF CanvasRect(const QQuickItem& item);

/// Where a picture's art is opaque within its item, on the canvas, from the item's top left corner: a card's face
/// inside its margin, or a felt's rail without its shadow.
QRect OpaqueOf(const QQuickItem& picture);

/// The face that a card's or tile's picture draws inside its item, on the canvas, as large as it is drawn whether it
/// lies straight or turned: its art may leave a margin round it.
QSizeF FaceOf(const QQuickItem& piece);

/// The names of the pictures seen within an item, such as the mark that a pill draws before its text, by a space.
QString PicturesIn(QQuickItem& item);

/// The distance between two boxes, 0 where they meet.
double Gap(const QRectF& a, const QRectF& b);

/// Whether `top` is painted after `bottom`, and so over it where they meet.
bool DrawnOver(const QQuickItem& top, const QQuickItem& bottom);

/// What an item and its children draw, on the canvas: a bet that is a point with its chips round it, too.
QRectF DrawnRect(QQuickItem& item);

/// Each shown item named `over` that is drawn over a shown item named in `under` where they meet, as
/// "over: under's text" (or its name when it has no text), one an entry.
QStringList Covers(QQuickItem& root, const QString& over, const QStringList& under);

/// Each shown item named in `others` whose box overlaps that of a shown item named `name`, whichever is drawn over the
/// other, as "other's text" (or its name when it has no text), one an entry.
QStringList Overlapping(QQuickItem& root, const QString& name, const QStringList& others);

/// The control that a tap at this point of the window would reach, if any.
QQuickItem* TakerAt(QQuickItem& root, QPointF point);

/// The items that a path such as "seat3/card[1]" names: the visible ones, or failing that the hidden ones.
std::vector<QQuickItem*> Matches(QQuickItem& root, const QString& path);

} // namespace Nimbra::Testing
