/*
 * Answers questions about single items of a Qt Quick scene by reading their meta-objects,
 * properties, object names and ancestors, without changing any of them. What an item shows comes
 * first: its text and its picture's name are read in one place each, and the kind, the painting
 * test and the description are built on those. Questions about two items are settled by walking up
 * the parents to the control, the card or tile, or the seat that each belongs to, and comparing
 * what is found. Returned pointers are the scene's own items, so they last only as long as the
 * scene keeps them.
 */
#include "support/LayoutItems.h"

#include "engine/widgets/PictureItem.h"

#include <QJSValue>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>

namespace Nimbra::Testing::Layout {
namespace {

bool IsText(const QQuickItem& item) {
    return item.inherits("QQuickText") || item.inherits("QQuickTextInput");
}

// A bare number of one or two digits is not taken for money: "12" stays plain text, while "250",
// "+5", "2K" and "1,5" are amounts.
bool IsMoney(const QString& text) {
    static const QRegularExpression money(R"(^[+\-−]?\s?\d[\d.,]*\s?[KMB]?$)");
    if (!money.match(text).hasMatch())
        return false;
    // The match above ensures at least one digit, so the text has a first and a last character to
    // read.
    const bool isSigned = text.front() == u'+' || text.front() == u'-' || text.front() == u'−';
    const bool hasSuffix = text.back().isLetter();
    const auto digits = std::ranges::count_if(text, [](QChar letter) { return letter.isDigit(); });
    return isSigned || hasSuffix || text.contains(u',') || text.contains(u'.') || digits >= 3;
}

bool IsPiece(const QQuickItem& item) {
    const QString picture = PictureOf(item);
    return (picture.startsWith(u"cards/") && picture != u"cards/slot") || picture.startsWith(u"tiles/");
}

// The comparison is exact, so an area inset by even a fraction of a unit does not fill its parent.
bool Fills(const QQuickItem& item, const QQuickItem& parent) {
    return item.x() == 0 && item.y() == 0 && item.width() == parent.width() && item.height() == parent.height();
}

/// Something that takes taps as a whole, through a mouse area of its own that fills it.
bool IsTappedAsAWhole(const QQuickItem& item) {
    // Only direct children are looked at, and an unnamed, hidden or disabled mouse area does not
    // make its parent one control.
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [&item](const QQuickItem* child) {
        return child->inherits("QQuickMouseArea") && child->isVisible() && child->isEnabled() &&
               !child->objectName().isEmpty() && Fills(*child, item);
    });
}

/// The control that an item is a part of: a button's face and label are the button, and a mouse area that fills its
/// parent makes that one thing.
const QQuickItem& WholeOf(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (at->inherits("QQuickAbstractButton") || IsTappedAsAWhole(*at))
            return *at;
    }
    // Reached when no ancestor is a control: a filling mouse area that the test above passed over,
    // being unnamed, hidden or disabled, still stands for its parent.
    const QQuickItem* parent = item.parentItem();
    return item.inherits("QQuickMouseArea") && parent && Fills(item, *parent) ? *parent : item;
}

/// The card or tile that an item is, or is a part of, such as the area that takes taps on a card in the hand.
const QQuickItem* PieceOf(const QQuickItem& item) {
    // The item itself, its parent and its grandparent are tried; anything nested deeper in a card
    // is not counted as part of it.
    constexpr int partsDeep = 2;
    const QQuickItem* at = &item;
    for (int depth = 0; at && depth <= partsDeep; ++depth, at = at->parentItem()) {
        if (IsPiece(*at))
            return at;
    }
    return nullptr;
}

} // namespace

const QQuickItem* SeatOf(const QQuickItem& item) {
    // Matches "seat", "Seat3" or "seat12" as a whole name, but not "seatName". The walk starts at
    // the parent, so a seat does not belong to itself.
    static const QRegularExpression seatName(R"(^seat\d*$)", QRegularExpression::CaseInsensitiveOption);
    for (const QQuickItem* at = item.parentItem(); at; at = at->parentItem()) {
        if (seatName.match(at->objectName()).hasMatch())
            return at;
    }
    return nullptr;
}

bool IsA(const QQuickItem& item, const char* qmlType) {
    // The QML engine names its types like "Chip_QMLTYPE_12", so the added "_QML" keeps "Chip" from
    // matching a "ChipStack". Climbing the superclasses finds types derived from it.
    const QByteArray prefix = QByteArray(qmlType) + "_QML";
    for (const QMetaObject* meta = item.metaObject(); meta; meta = meta->superClass()) {
        if (QByteArrayView(meta->className()).startsWith(prefix))
            return true;
    }
    return false;
}

bool IsWithin(const QQuickItem& item, const char* qmlType) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (IsA(*at, qmlType))
            return true;
    }
    return false;
}

QString TextOf(const QQuickItem& item) {
    return IsText(item) ? item.property("text").toString().simplified() : QString();
}

QString PictureOf(const QQuickItem& item) {
    const auto* picture = qobject_cast<const PictureItem*>(&item);
    if (!picture)
        return {};
    // A named picture is drawn at the next frame, and a downloaded one has no name.
    return picture->HasImage() && picture->Name().isEmpty() ? QStringLiteral("a picture") : picture->Name();
}

double FontSizeOf(const QQuickItem& text) {
    // A Text reports the font as drawn through `fontInfo`; a TextInput has no such property and
    // falls back to the font it was given.
    if (const QVariant info = text.property("fontInfo"); info.isValid())
        return info.value<QJSValue>().property("pixelSize").toNumber();
    return text.property("font").value<QFont>().pixelSize();
}

Kind KindOf(const QQuickItem& item) {
    if (const QString text = TextOf(item); !text.isEmpty()) {
        // A chip's face is its picture, as a coin's is.
        if (IsWithin(item, "Chip"))
            return Kind::Other;
        // The object name is asked before the money pattern, so a player who is called "777" is
        // still a name.
        if (item.objectName().contains(u"name", Qt::CaseInsensitive))
            return Kind::Name;
        return IsMoney(text) ? Kind::Amount : Kind::Text;
    }
    if (const QString picture = PictureOf(item); !picture.isEmpty()) {
        if (IsPiece(item))
            return picture.startsWith(u"cards/") ? Kind::Card : Kind::Tile;
        if (picture == u"chips/dealer")
            return Kind::DealerButton;
        return picture.startsWith(u"avatars/") ? Kind::Avatar : Kind::Other;
    }
    const bool isControl = item.inherits("QQuickAbstractButton") || item.inherits("QQuickMouseArea");
    return isControl && item.isEnabled() && !item.objectName().isEmpty() ? Kind::Button : Kind::Other;
}

bool Paints(const QQuickItem& item) {
    if (IsText(item)) {
        // A clear text still shows its outline or its raised or sunken edge, drawn in the style's colour.
        const QVariant style = item.property("style");
        // Style 0 is Text.Normal, which draws no outline. A text input has no style, so the
        // property is invalid there.
        const bool styled =
            style.isValid() && style.toInt() != 0 && item.property("styleColor").value<QColor>().alpha() > 0;
        return !TextOf(item).isEmpty() && (item.property("color").value<QColor>().alpha() > 0 || styled);
    }
    if (item.inherits("QQuickRectangle")) {
        // A gradient replaces the rectangle's colour, so it counts even when that colour is
        // transparent. A border alone does not count.
        const QVariant gradient = item.property("gradient");
        const bool hasGradient =
            gradient.isValid() && !gradient.value<QJSValue>().isUndefined() && !gradient.value<QJSValue>().isNull();
        return hasGradient || item.property("color").value<QColor>().alpha() > 0;
    }
    if (qobject_cast<const PictureItem*>(&item))
        return !PictureOf(item).isEmpty();
    // Status 1 is Image.Ready; an image that is still loading or has failed draws nothing.
    if (item.inherits("QQuickImageBase"))
        return item.property("status").toInt() == 1;
    if (item.inherits("QQuickShape"))
        return false;
    // Qt Quick draws an item of its own only with this flag, which plain containers lack.
    return item.flags().testFlag(QQuickItem::ItemHasContents);
}

QRectF DrawnArea(const QQuickItem& item) {
    if (item.inherits("QQuickText"))
        return item.boundingRect();
    if (item.inherits("QQuickImage")) {
        // A fitted image is taken to sit in the middle: painted 50 by 50 in a box of 100 by 50, it
        // starts at 25,0. A cropped one can start below zero.
        const QSizeF painted(item.property("paintedWidth").toDouble(), item.property("paintedHeight").toDouble());
        if (!painted.isEmpty()) {
            return {QPointF((item.width() - painted.width()) / 2, (item.height() - painted.height()) / 2), painted};
        }
    }
    return {0, 0, item.width(), item.height()};
}

bool IsSameOrAncestor(const QQuickItem& ancestor, const QQuickItem& item) {
    return &ancestor == &item || ancestor.isAncestorOf(&item);
}

// Asked both ways because only the first item is widened to its control. With `a` in a button
// inside a tapped panel and `b` the panel's label, the button does not hold `b`, but the panel
// holds `a`.
bool AreOneThing(const QQuickItem& a, const QQuickItem& b) {
    const auto isPartOf = [](const QQuickItem& part, const QQuickItem& other) {
        const QQuickItem& whole = WholeOf(part);
        return IsSameOrAncestor(whole, other) || other.isAncestorOf(&whole);
    };
    return isPartOf(a, b) || isPartOf(b, a);
}

bool AreOneHand(const QQuickItem& a, const QQuickItem& b) {
    const QQuickItem* aPiece = PieceOf(a);
    const QQuickItem* bPiece = PieceOf(b);
    if (!aPiece || !bPiece)
        return false;
    // Cards may be direct siblings, or each may sit in a wrapper of its own, in which case the
    // wrappers share a parent.
    const QQuickItem* aUp = aPiece->parentItem();
    const QQuickItem* bUp = bPiece->parentItem();
    return aUp == bUp || (aUp && bUp && aUp->parentItem() == bUp->parentItem());
}

// Does not check that `picture` is a player's picture, so the caller must. Items outside any seat
// give false.
bool IsHandBeforeItsPicture(const QQuickItem& picture, const QQuickItem& above) {
    const QQuickItem* seat = SeatOf(picture);
    const QQuickItem* piece = PieceOf(above);
    return seat && piece && SeatOf(*piece) == seat;
}

bool IsPeekCover(const QQuickItem& item) {
    return IsWithin(item, "PeekBlock");
}

bool IsLight(const QQuickItem& item) {
    static const QStringList lights = {"effects/glow", "effects/halo", "effects/rays", "effects/sparkle"};
    return lights.contains(PictureOf(item));
}

QString Describe(const QQuickItem& item) {
    QStringList names;
    // Unnamed ancestors are skipped, and an unnamed item ends the path with its type: a Text
    // reading "Fold" under "actions" becomes actions/Text "Fold".
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    if (item.objectName().isEmpty()) {
        QByteArray type = item.metaObject()->className();
        if (const auto end = type.indexOf("_QML"); end >= 0)
            type.truncate(end);
        type.replace("QQuick", "").replace("Nimbra::PictureItem", "Picture");
        names.append(QString::fromLatin1(type));
    }
    QString description = names.join(u'/');
    if (const QString text = TextOf(item); !text.isEmpty())
        description += QStringLiteral(" \"%1\"").arg(text.left(40));
    if (const QString picture = PictureOf(item); !picture.isEmpty())
        description += u' ' + picture;
    return description;
}

} // namespace Nimbra::Testing::Layout
