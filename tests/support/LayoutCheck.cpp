#include "support/LayoutCheck.h"

#include "engine/scene/Stage.h"
#include "support/Driver.h"
#include "support/ItemSearch.h"
#include "support/LayoutItems.h"

#include <QJSValue>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace Nimbra::Testing {
namespace {

using namespace Layout;
using Rule = LayoutFinding::Rule;

/// A phone shows the canvas at half size, so this is the smallest text that is still easy to read.
constexpr double SmallestText = 20;
/// An overlap is a sliver while it is at most this deep either way or covers at most this share of the item.
struct Sliver {
    double Depth;
    double Share;
};
constexpr Sliver TextSliver{.Depth = 4, .Share = 0.08};
/// A button that the player may press, a card's face and a tile's are read closer: a corner over them is a fault once
/// it reaches more than 2 in both ways and takes a fiftieth of them, while an anti-aliased edge, rounded to the
/// screen's points, passes.
constexpr Sliver FaceSliver{.Depth = 2, .Share = 0.02};

constexpr Sliver SliverOf(Kind kind) {
    return kind == Kind::Button || IsPiece(kind) ? FaceSliver : TextSliver;
}
/// A card or tile drawn fainter than this lets what lies beneath show through.
constexpr double Opaque = 0.95;
/// A text drawn as faint as this is a print on the cloth, such as the game's name under the table's logo: part of the
/// felt's look rather than something to read, which what is laid on the felt may lie over.
constexpr double Print = 0.35;
/// What rounding and anti-aliasing may add to a text's box.
constexpr double Slack = 1.5;
/// The share of a font's size that a line adds above and below its letters, which may pass the box.
constexpr double Leading = 0.3;

/// Latin words that a Chinese or Thai screen may show, and why. An empty item allows the word anywhere.
struct LatinWord {
    const char* Item;
    const char* Word;
    const char* Reason;
};
constexpr LatinWord LatinWords[] = {
    {"", "IDR", "a currency code"},
    {"", "USD", "a currency code"},
    {"", "Nimbra", "the brand"},
    {"totalPlayerWinText", "PLAYER", "the history board's counters are given as they stand"},
    {"totalBankerWinText", "BANKER", "the history board's counters are given as they stand"},
    {"totalTieWinText", "TIE", "the history board's counters are given as they stand"},
};

/// A chat remark of more letters than this may end in an ellipsis: a bubble beside a seat holds at least this much of
/// it whole, and a longer one cannot stand whole beside every seat of a phone's table. A Chinese, Japanese, Korean or
/// Thai letter, or a full-width mark, counts as two; a mark laid on the letter before it, as none.
constexpr int WholeRemark = 40;

int LettersIn(const QString& remark) {
    int letters = 0;
    for (const char32_t letter : remark.toUcs4()) {
        const QChar::Category category = QChar::category(letter);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        const QChar::Script script = QChar::script(letter);
        const bool wide = script == QChar::Script_Han || script == QChar::Script_Hiragana ||
                          script == QChar::Script_Katakana || script == QChar::Script_Hangul ||
                          script == QChar::Script_Bopomofo || script == QChar::Script_Thai ||
                          script == QChar::Script_Lao || script == QChar::Script_Khmer ||
                          (letter >= 0x3000 && letter <= 0x303F) || (letter >= 0xFF00 && letter <= 0xFF60);
        letters += wide ? 2 : 1;
    }
    return letters;
}

/// A seat's emoji plays over the seat's own picture, the player's face for a moment, and over the top of the seat's
/// own name: the emoji's place for its few seconds. Another seat's emoji, or one lower over the name, still covers.
bool IsOwnEmojiOverItsFace(const QQuickItem& item, Kind kind, const QQuickItem& above, const QRectF& overlap,
                           const QRectF& shown) {
    if (above.objectName() != u"emoji" || !SeatOf(above) || SeatOf(above) != SeatOf(item))
        return false;
    return kind == Kind::Avatar || (kind == Kind::Name && overlap.bottom() <= shown.center().y());
}

/// While a seat speaks its message may stand over the seat's own picture and its own status, which it stands for
/// then: so the speaker reads as the one who speaks. Another seat's message, or one over the seat's name, money or
/// cards, still covers.
bool IsOwnMessageOverItsFace(const QQuickItem& item, Kind kind, const QQuickItem& above) {
    if (!IsWithin(above, "ChatBubble") || !SeatOf(above) || SeatOf(above) != SeatOf(item))
        return false;
    if (kind == Kind::Avatar)
        return true;
    for (const QQuickItem* at = &item; at && at != SeatOf(item); at = at->parentItem()) {
        if (at->objectName().startsWith(u"Status_"))
            return true;
    }
    return false;
}

bool IsAllowed(const QQuickItem& text, const QString& word) {
    return std::ranges::any_of(LatinWords, [&](const LatinWord& allowed) {
        return word == QLatin1String(allowed.Word) &&
               (*allowed.Item == 0 || text.objectName() == QLatin1String(allowed.Item));
    });
}

double Area(QRectF rect) {
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

/// An item as it is drawn: where on the canvas, inside every clip, and when.
struct Drawn {
    QQuickItem* Item;
    QRectF Shown;
    QRectF Unclipped;
    bool IsClippedByList;
    bool Paints;
    Kind What;
    double Opacity;
};

class Reading {
public:
    explicit Reading(QQuickItem& canvas) : _canvas(canvas) {}

    /// In the order that they are drawn in, so that a later one lies above an earlier one.
    void Walk(QQuickItem& item, QRectF clip, bool isInList, double opacity) {
        if (!item.isVisible() || item.opacity() <= 0)
            return;
        opacity *= item.opacity();
        const QRectF box = _canvas.mapRectFromItem(&item, {0, 0, item.width(), item.height()});
        const QRectF drawn = _canvas.mapRectFromItem(&item, DrawnArea(item));
        const QList<QQuickItem*> children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
        const QRectF inner = item.clip() ? clip & box : clip;
        const bool isInnerList = isInList || (item.clip() && item.inherits("QQuickFlickable"));
        for (QQuickItem* child : children) {
            if (child->z() < 0)
                Walk(*child, inner, isInnerList, opacity);
        }
        Items.push_back({&item, drawn & clip, drawn, isInList, Paints(item), KindOf(item), opacity});
        for (QQuickItem* child : children) {
            if (child->z() >= 0)
                Walk(*child, inner, isInnerList, opacity);
        }
    }

    std::vector<Drawn> Items;

private:
    QQuickItem& _canvas;
};

class Inspection {
public:
    Inspection(QQuickItem& canvas, const LayoutInspection& inspection)
        : _canvas(canvas), _screen(inspection.Screen), _checksEnglish(inspection.ChecksEnglish),
          _sitesOwn(inspection.SitesOwn) {
        QQuickItem& root = canvas.window() ? *canvas.window()->contentItem() : canvas;
        Reading reading(canvas);
        reading.Walk(root, _screen, false, 1);
        _items = std::move(reading.Items);
    }

    std::vector<LayoutFinding> Run() {
        const QQuickItem* dialog = TopDialog();
        for (std::size_t index = 0; index < _items.size(); ++index) {
            const Drawn& item = _items[index];
            if (dialog && !IsSameOrAncestor(*dialog, *item.Item))
                continue;
            if (!TextOf(*item.Item).isEmpty()) {
                CheckSize(item);
                CheckBox(item);
                if (_checksEnglish)
                    CheckLanguage(item);
            }
            if (_checksEnglish && PictureOf(*item.Item).contains(u"/en_"))
                Add(Rule::English, Describe(*item.Item) + " is the English picture", item.Shown, {}, item.Item);
            // A text drawn in a clear colour is not seen, so nothing can cover it; nor is a print on the cloth read.
            const bool unseenText = !TextOf(*item.Item).isEmpty() && (!item.Paints || item.Opacity <= Print);
            if (item.What != Kind::Other && !unseenText)
                CheckCover(index);
            if ((item.What == Kind::Card || item.What == Kind::Tile) && item.Opacity < Opaque)
                Add(Rule::SeeThrough,
                    QStringLiteral("%1 is drawn at %2% opacity").arg(Describe(*item.Item)).arg(int(item.Opacity * 100)),
                    item.Shown, {}, item.Item);
        }
        return std::move(_findings);
    }

private:
    const QQuickItem* TopDialog() {
        std::vector<const QQuickItem*> dialogs;
        for (const Drawn& item : _items) {
            if (IsA(*item.Item, "ModalDialog"))
                dialogs.push_back(item.Item);
        }
        if (dialogs.size() > 1) {
            QStringList names;
            for (const QQuickItem* dialog : dialogs)
                names.append(Describe(*dialog));
            Add(Rule::TwoDialogs, names.join(" and ") + " are open at once", {}, {});
        }
        return dialogs.empty() ? nullptr : dialogs.back();
    }

    void CheckSize(const Drawn& item) {
        const QQuickItem& text = *item.Item;
        const double height = FontSizeOf(text) * ScaleOf(text);
        if (height < SmallestText - 0.5)
            Add(Rule::SmallText, QStringLiteral("%1 is %2 high").arg(Describe(text)).arg(height, 0, 'f', 1),
                item.Unclipped, {}, &text);
    }

    void CheckBox(const Drawn& item) {
        const QQuickItem& text = *item.Item;
        if (!text.inherits("QQuickText"))
            return;
        const double scale = ScaleOf(text);
        const double wider = (text.property("contentWidth").toDouble() - text.width()) * scale;
        const double taller = (text.property("contentHeight").toDouble() - text.height()) * scale;
        QString fault;
        // What a player said is known whole: a long remark may be cut short, a short one may not.
        const bool isLongRemark = IsWithin(text, "ChatBubble") && LettersIn(TextOf(text)) > WholeRemark;
        if (text.property("truncated").toBool() && item.What != Kind::Name && !isLongRemark)
            fault = "is cut short";
        else if (wider > Slack)
            fault = QStringLiteral("is %1 wider than its box").arg(wider, 0, 'f', 0);
        else if (taller > Slack + Leading * FontSizeOf(text) * scale)
            fault = QStringLiteral("is %1 taller than its box").arg(taller, 0, 'f', 0);
        // A row of a scrolling list may lie beyond the screen as beyond the list's edge: it scrolls into sight.
        else if (!item.IsClippedByList && !_screen.adjusted(-Slack, -Slack, Slack, Slack).contains(item.Unclipped))
            fault = "runs off the screen";
        else if (!item.IsClippedByList && Area(item.Shown) < Area(item.Unclipped) - Slack * item.Unclipped.height())
            fault = "is clipped";
        if (!fault.isEmpty())
            Add(Rule::Overflow, Describe(text) + u' ' + fault, item.Unclipped, {}, &text);
    }

    void CheckLanguage(const Drawn& item) {
        const QQuickItem& text = *item.Item;
        // Names, and what players type, are theirs.
        if (item.What == Kind::Name || !text.inherits("QQuickText") || IsWithin(text, "ChatBubble"))
            return;
        QString words = TextOf(text);
        for (const Drawn& other : _items) {
            if (other.What == Kind::Name)
                words.remove(TextOf(*other.Item));
        }
        for (const QString& theirs : _sitesOwn)
            words.remove(theirs);
        static const QRegularExpression latinWord(R"(\b[A-Za-z]{3,}\b)");
        QStringList english;
        for (const QRegularExpressionMatch& match : latinWord.globalMatch(words)) {
            if (!IsAllowed(text, match.captured()))
                english.append(match.captured());
        }
        if (!english.isEmpty())
            Add(Rule::English, QStringLiteral("%1 is in English: %2").arg(Describe(text), english.join(u' ')),
                item.Shown, {}, &text);
    }

    void CheckCover(std::size_t index) {
        const Drawn& item = _items[index];
        const double area = Area(item.Shown);
        if (area <= 0)
            return;
        const Drawn* worst = nullptr;
        const Sliver sliver = SliverOf(item.What);
        double worstShare = sliver.Share;
        auto worstAt = _items.end();
        const bool isText = !TextOf(*item.Item).isEmpty();
        for (auto above = _items.begin() + std::ptrdiff_t(index) + 1; above != _items.end(); ++above) {
            // Most items lie apart: what covers nothing of the item needs no closer look.
            if (!item.Shown.intersects(above->Shown))
                continue;
            if (!above->Paints || IsLight(*above->Item) || AreOneThing(*item.Item, *above->Item) ||
                AreOneHand(*item.Item, *above->Item) ||
                (item.What == Kind::Avatar && IsHandBeforeItsPicture(*item.Item, *above->Item)) ||
                (IsPiece(item.What) && IsPeekCover(*above->Item)))
                continue;
            const bool areTwoTexts = isText && !TextOf(*above->Item).isEmpty();
            const QRectF overlap = areTwoTexts ? LettersOf(item) & LettersOf(*above) : item.Shown & above->Shown;
            if (IsOwnEmojiOverItsFace(*item.Item, item.What, *above->Item, overlap, item.Shown) ||
                IsOwnMessageOverItsFace(*item.Item, item.What, *above->Item))
                continue;
            const double share = Area(overlap) / area;
            if (overlap.width() > sliver.Depth && overlap.height() > sliver.Depth && share > worstShare) {
                worst = &*above;
                worstShare = share;
                worstAt = above;
            }
        }
        if (worst && IsDrawnAgainAbove(item, worstAt))
            return;
        if (worst) {
            Add(Rule::Covered,
                QStringLiteral("%1 %2 is %3% covered by %4")
                    .arg(KindNames[int(item.What)], Describe(*item.Item))
                    .arg(worstShare < 0.1 ? QString::number(worstShare * 100, 'f', 1)
                                          : QString::number(int(worstShare * 100)))
                    .arg(Describe(*worst->Item)),
                item.Shown, worst->Shown, item.Item, worst->Item);
        }
    }

    /// Two copies of one text, as two banners of one kind laid at one place, read as one: the one drawn above
    /// `cover` shows the letters that it covers.
    [[nodiscard]] bool IsDrawnAgainAbove(const Drawn& text, std::vector<Drawn>::const_iterator cover) const {
        const QString letters = TextOf(*text.Item);
        if (letters.isEmpty())
            return false;
        const auto isSamePlace = [&text](const QRectF& box) {
            return std::abs(box.left() - text.Shown.left()) <= 1 && std::abs(box.top() - text.Shown.top()) <= 1 &&
                   std::abs(box.right() - text.Shown.right()) <= 1 && std::abs(box.bottom() - text.Shown.bottom()) <= 1;
        };
        return std::any_of(cover, _items.cend(), [&](const Drawn& copy) {
            return copy.Item != text.Item && copy.Paints && copy.Opacity >= Opaque && TextOf(*copy.Item) == letters &&
                   isSamePlace(copy.Shown);
        });
    }

    /// A text's box holds the line's leading above and below its letters, which the line beside it may share.
    [[nodiscard]] QRectF LettersOf(const Drawn& text) const {
        const double leading = Leading * FontSizeOf(*text.Item) * ScaleOf(*text.Item);
        return text.Shown.adjusted(0, leading, 0, -leading);
    }

    [[nodiscard]] double ScaleOf(const QQuickItem& item) const {
        const QPointF origin = _canvas.mapFromItem(&item, QPointF(0, 0));
        const QPointF down = _canvas.mapFromItem(&item, QPointF(0, 1));
        return std::hypot(down.x() - origin.x(), down.y() - origin.y());
    }

    void Add(Rule rule, const QString& line, QRectF where, QRectF other, const QQuickItem* item = nullptr,
             const QQuickItem* cover = nullptr) {
        _findings.push_back({rule, line, where, other, item, cover});
    }

    QQuickItem& _canvas;
    QRectF _screen;
    bool _checksEnglish;
    QStringList _sitesOwn;
    std::vector<Drawn> _items;
    std::vector<LayoutFinding> _findings;
};

// How opaque an item is drawn, with its ancestors' opacity.
double OpacityOf(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* at = &item; at; at = at->parentItem())
        opacity *= at->opacity();
    return opacity;
}

} // namespace

QString NameOf(LayoutFinding::Rule rule) {
    constexpr const char* names[] = {"small text", "covered", "see-through", "overflow", "English", "two dialogs"};
    return names[int(rule)];
}

std::vector<LayoutFinding> InspectLayout(QQuickItem& canvas, const LayoutInspection& inspection) {
    return Inspection(canvas, inspection).Run();
}

std::vector<LayoutFinding> InspectLayout(const Driver& app, bool checksEnglish, const QStringList& sitesOwn) {
    QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
    const QRectF screen = canvas.mapRectFromScene(QRectF(QPointF(), canvas.window()->size()));
    return InspectLayout(canvas, {.Screen = screen, .ChecksEnglish = checksEnglish, .SitesOwn = sitesOwn});
}

void ShowAt(Driver& app, QSize screen) {
    app.Resize(screen);
    app.Step();
}

std::string LayoutFaults(Driver& app, bool checksEnglish, const QStringList& sitesOwn) {
    QStringList lines;
    for (const QSize screen : LayoutScreens) {
        ShowAt(app, screen);
        for (const LayoutFinding& finding : InspectLayout(app, checksEnglish, sitesOwn))
            lines.append(QStringLiteral("%1x%2 %3: %4")
                             .arg(screen.width())
                             .arg(screen.height())
                             .arg(NameOf(finding.Kind), finding.Line));
    }
    return lines.join(u'\n').toStdString();
}

QImage ClothOf(const QQuickItem& felt) {
    QSvgRenderer art(":/art/" + felt.property("name").toString() + ".svg");
    const QRectF view = art.viewBoxF();
    const QRectF cloth = art.boundsOnElement("cloth");
    const QRectF box = CanvasRect(felt);
    const double across = box.width() / view.width();
    const double down = box.height() / view.height();
    QImage image(felt.window()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    art.render(&painter, "cloth",
               QRectF(box.x() + (cloth.x() - view.x()) * across, box.y() + (cloth.y() - view.y()) * down,
                      cloth.width() * across, cloth.height() * down));
    return image;
}

QImage FeltOf(const QQuickItem& felt) {
    QSvgRenderer art(":/art/" + felt.property("name").toString() + ".svg");
    QImage image(felt.window()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    art.render(&painter, CanvasRect(felt));
    return image;
}

bool OnTheCloth(const QImage& cloth, const QRectF& box) {
    const QRectF inside = box.adjusted(1, 1, -1, -1);
    for (const QPointF point :
         {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight(),
          QPointF(inside.center().x(), inside.top()), QPointF(inside.center().x(), inside.bottom())}) {
        if (!cloth.rect().contains(point.toPoint()) || qAlpha(cloth.pixel(point.toPoint())) < 128)
            return false;
    }
    return true;
}

QStringList ClothThroughBoxes(QQuickItem& root, const QImage& shot, const QImage& cloth) {
    // Far enough in from the edge to keep clear of the soft line that blends a box with what lies beside it; close
    // enough to the cloth's own colour to be it.
    constexpr double margin = 3;
    constexpr int near = 24;
    const std::vector<QQuickItem*> items = Descendants(root);
    QStringList faults;
    for (QQuickItem* item : items) {
        const double radius = item->property("radius").toDouble();
        if (!item->inherits("QQuickRectangle") || radius <= 0 || !CanBeSeen(*item) || OpacityOf(*item) < 1 ||
            item->property("color").value<QColor>().alpha() < 255)
            continue;
        const QRectF box = CanvasRect(*item);
        // What is drawn over the box may be of any colour, the cloth's too, but for a text, whose box is mostly
        // the box's own colour and whose letters are not the cloth's.
        std::vector<QRectF> over;
        for (const QQuickItem* other : items) {
            if (other != item && !other->inherits("QQuickText") && CanBeSeen(*other) && Paints(*other) &&
                DrawnOver(*other, *item) && CanvasRect(*other).intersects(box))
                over.push_back(CanvasRect(*other));
        }
        const double corner = std::min({radius, item->width() / 2, item->height() / 2}) * box.width() / item->width();
        const QRectF inside = box.adjusted(margin, margin, -margin, -margin) & QRectF(shot.rect());
        int through = 0;
        QPoint first;
        for (int y = int(std::ceil(inside.top())); y < int(inside.bottom()); ++y) {
            for (int x = int(std::ceil(inside.left())); x < int(inside.right()); ++x) {
                const double dx = std::max({box.left() + corner - x, x - (box.right() - corner), 0.0});
                const double dy = std::max({box.top() + corner - y, y - (box.bottom() - corner), 0.0});
                if (std::hypot(dx, dy) > corner - margin || qAlpha(cloth.pixel(x, y)) < 255 ||
                    std::ranges::any_of(over, [&](const QRectF& cover) { return cover.contains(x + 0.5, y + 0.5); }))
                    continue;
                const QColor here = shot.pixelColor(x, y);
                const QColor under = cloth.pixelColor(x, y);
                if (std::abs(here.red() - under.red()) < near && std::abs(here.green() - under.green()) < near &&
                    std::abs(here.blue() - under.blue()) < near && through++ == 0)
                    first = QPoint(x, y);
            }
        }
        if (through > 0)
            faults.append(QStringLiteral("%1: %2 points, first at %3,%4")
                              .arg(Describe(*item))
                              .arg(through)
                              .arg(first.x())
                              .arg(first.y()));
    }
    return faults;
}

namespace {

/// Whether `top`'s own drawing lies over `bottom`: as `DrawnOver` reads it, and an item over those of its children that
/// stand beneath it, below its own z.
bool PaintsOver(const QQuickItem& top, const QQuickItem& bottom) {
    if (top.isAncestorOf(&bottom)) {
        const QQuickItem* step = &bottom;
        while (step->parentItem() != &top)
            step = step->parentItem();
        return step->z() < 0;
    }
    return DrawnOver(top, bottom);
}

/// The gradient's orientation of a Rectangle that has one, else none.
std::optional<Qt::Orientation> GradientOf(const QQuickItem& box) {
    const QJSValue gradient = box.property("gradient").value<QJSValue>();
    if (gradient.isUndefined() || gradient.isNull())
        return std::nullopt;
    const QVariant orientation = gradient.toQObject() ? gradient.toQObject()->property("orientation") : QVariant();
    return orientation.isValid() && orientation.toInt() == 1 ? Qt::Horizontal : Qt::Vertical;
}

/// The middle of `colours`, each part on its own.
QColor MedianOf(std::vector<QColor> colours) {
    const auto part = [&](int (QColor::*of)() const) {
        std::vector<int> values;
        values.reserve(colours.size());
        for (const QColor& colour : colours)
            values.push_back((colour.*of)());
        std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(values.size() / 2));
        return values[values.size() / 2];
    };
    return QColor(part(&QColor::red), part(&QColor::green), part(&QColor::blue));
}

} // namespace

QStringList SeamsInBoxes(QQuickItem& root, const QImage& shot) {
    // Far enough in from the border to keep clear of the soft line that blends it with the face; close enough to the
    // face's colour to be it.
    constexpr double margin = 3;
    constexpr int near = 24;
    constexpr double inkBeyond = 4;
    const std::vector<QQuickItem*> items = Descendants(root);
    QStringList faults;
    for (QQuickItem* item : items) {
        const double radius = item->property("radius").toDouble();
        const std::optional<Qt::Orientation> gradient = GradientOf(*item);
        if (!item->inherits("QQuickRectangle") || radius <= 0 || !CanBeSeen(*item) || OpacityOf(*item) < 1 ||
            (!gradient && item->property("color").value<QColor>().alpha() < 255) || item->width() < 1)
            continue;
        const QRectF box = CanvasRect(*item);
        std::vector<QRectF> over;
        for (const QQuickItem* other : items) {
            if (other != item && CanBeSeen(*other) &&
                (Paints(*other) || other->flags().testFlag(QQuickItem::ItemHasContents)) && PaintsOver(*other, *item)) {
                QRectF drawn = CanvasRect(*other) | other->mapRectToScene(DrawnArea(*other));
                // A letter's ink may reach a little past its text's box, as a "J"'s hook does.
                if (other->inherits("QQuickText"))
                    drawn.adjust(-inkBeyond, -inkBeyond, inkBeyond, inkBeyond);
                if (drawn.intersects(box))
                    over.push_back(drawn);
            }
        }
        const double scale = box.width() / item->width();
        const double border = item->property("border").value<QObject*>()
                                  ? item->property("border").value<QObject*>()->property("width").toDouble() * scale
                                  : 0;
        const double inset = margin + border;
        const double corner = std::min({radius, item->width() / 2, item->height() / 2}) * scale;
        const QRectF inside = box.adjusted(inset, inset, -inset, -inset) & QRectF(shot.rect());
        // The face's points that nothing lies over, row by row.
        std::vector<std::vector<QPoint>> rows;
        for (int y = int(std::ceil(inside.top())); y < int(inside.bottom()); ++y) {
            std::vector<QPoint>& row = rows.emplace_back();
            for (int x = int(std::ceil(inside.left())); x < int(inside.right()); ++x) {
                const double dx = std::max({box.left() + corner - x, x - (box.right() - corner), 0.0});
                const double dy = std::max({box.top() + corner - y, y - (box.bottom() - corner), 0.0});
                if (std::hypot(dx, dy) <= corner - inset &&
                    std::ranges::none_of(over, [&](const QRectF& cover) { return cover.contains(x + 0.5, y + 0.5); }))
                    row.emplace_back(x, y);
            }
        }
        const QColor face = item->property("color").value<QColor>();
        int seams = 0;
        QPoint first;
        const auto read = [&](const std::vector<QPoint>& points, const QColor& expected) {
            for (const QPoint& point : points) {
                const QColor here = shot.pixelColor(point);
                if ((std::abs(here.red() - expected.red()) >= near ||
                     std::abs(here.green() - expected.green()) >= near ||
                     std::abs(here.blue() - expected.blue()) >= near) &&
                    seams++ == 0)
                    first = point;
            }
        };
        const auto medianOf = [&](const std::vector<QPoint>& points) {
            std::vector<QColor> colours;
            colours.reserve(points.size());
            for (const QPoint& point : points)
                colours.push_back(shot.pixelColor(point));
            return MedianOf(std::move(colours));
        };
        if (gradient == Qt::Horizontal) {
            // A gradient across: each column of the face in one colour.
            std::map<int, std::vector<QPoint>> columns;
            for (const std::vector<QPoint>& row : rows) {
                for (const QPoint& point : row)
                    columns[point.x()].push_back(point);
            }
            for (const auto& [x, column] : columns)
                read(column, medianOf(column));
        } else {
            for (const std::vector<QPoint>& row : rows) {
                if (!row.empty())
                    read(row, gradient ? medianOf(row) : face);
            }
        }
        if (seams > 0)
            faults.append(QStringLiteral("%1: %2 points, first at %3,%4")
                              .arg(Describe(*item))
                              .arg(seams)
                              .arg(first.x())
                              .arg(first.y()));
    }
    return faults;
}

int PointsOfColour(const QImage& shot, const QRectF& area, const QColor& colour) {
    constexpr int near = 40;
    int points = 0;
    for (int y = int(area.top()); y < int(area.bottom()); ++y) {
        for (int x = int(area.left()); x < int(area.right()); ++x) {
            const QColor here = shot.pixelColor(x, y);
            points += std::abs(here.red() - colour.red()) < near && std::abs(here.green() - colour.green()) < near &&
                      std::abs(here.blue() - colour.blue()) < near;
        }
    }
    return points;
}

} // namespace Nimbra::Testing
