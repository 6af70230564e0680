/*
 * Finds items in a Qt Quick scene by path, and works out from the item tree how they lie and which
 * is painted later. Matches narrows a set of items step by step through Descendants and CanBeSeen.
 * Covers and Overlapping both run on Pairs and differ in the test for meeting and in the wording.
 * They compare boxes in scene coordinates, so items under different parents can be measured
 * against each other.
 */
#include "support/ItemSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QQuickItem>
#include <QSvgRenderer>

namespace Nimbra::Testing {

std::vector<QQuickItem*> Descendants(QQuickItem& root) {
    std::vector<QQuickItem*> items{&root};
    // The list is its own queue: children go to the end, so a whole level comes before the next.
    // It is walked by index because the insert may move the storage.
    for (std::size_t next = 0; next < items.size(); ++next) {
        const QList<QQuickItem*> children = items[next]->childItems();
        items.insert(items.end(), children.begin(), children.end());
    }
    items.erase(items.begin());
    return items;
}

bool CanBeSeen(const QQuickItem& item) {
    // An item's opacity does not include its parents', so a clear ancestor is found only by
    // climbing to the root.
    return item.isVisible() && item.opacity() > 0 && (!item.parentItem() || CanBeSeen(*item.parentItem()));
}

QQuickItem* TakerAt(QQuickItem& root, QPointF point) {
    const bool isInside = root.contains(root.mapFromScene(point));
    // A point outside the box rules out the children only if the item clips; otherwise a child
    // that sticks out can still take the tap.
    if (!root.isVisible() || !root.isEnabled() || (root.clip() && !isInside))
        return nullptr;
    QList<QQuickItem*> children = root.childItems();
    // Stable, so that siblings of equal z keep their order; walked backwards, the one painted last
    // is asked first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* taker = TakerAt(**child, point))
            return taker;
    }
    return isInside && (root.inherits("QQuickControl") || root.inherits("QQuickMouseArea")) ? &root : nullptr;
}

QRectF CanvasRect(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

QRect OpaqueOf(const QQuickItem& picture) {
    // Its own edges as they lie on the canvas, so that a card of a fan, turned a little, measures as drawn.
    const QPointF corner = picture.mapToScene(QPointF());
    // The lengths of the edges, not of the upright box round them: a picture 100 wide still
    // measures 100 when turned by 10 degrees.
    const QSize size(qRound(QLineF(corner, picture.mapToScene(QPointF(picture.width(), 0))).length()),
                     qRound(QLineF(corner, picture.mapToScene(QPointF(0, picture.height()))).length()));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(":/art/" + picture.property("name").toString() + ".svg").render(&painter, QRectF(QPointF(), size));
    painter.end();
    QRect opaque;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // At least half opaque counts, which leaves out faint shadows and the softer part of
            // an edge.
            if (qAlpha(image.pixel(x, y)) >= 128)
                opaque |= QRect(x, y, 1, 1);
        }
    }
    return opaque;
}

QSizeF FaceOf(const QQuickItem& piece) {
    return OpaqueOf(piece).size();
}

QString PicturesIn(QQuickItem& item) {
    QStringList names;
    for (const QQuickItem* inside : Descendants(item)) {
        if (CanBeSeen(*inside) && !inside->property("name").toString().isEmpty())
            names << inside->property("name").toString();
    }
    return names.join(' ');
}

double Gap(const QRectF& a, const QRectF& b) {
    // At most one of the two differences is above 0, and neither where the boxes share a stretch.
    // Boxes 3 apart across and 4 apart down are 5 apart.
    const double across = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double down = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(across, down);
}

bool DrawnOver(const QQuickItem& top, const QQuickItem& bottom) {
    // From the root down to the item, so that two lines can be compared from their common start.
    const auto lineage = [](const QQuickItem& item) {
        std::vector<const QQuickItem*> line;
        for (const QQuickItem* step = &item; step != nullptr; step = step->parentItem())
            line.insert(line.begin(), step);
        return line;
    };
    const std::vector<const QQuickItem*> above = lineage(top);
    const std::vector<const QQuickItem*> below = lineage(bottom);
    std::size_t shared = 0;
    while (shared < above.size() && shared < below.size() && above[shared] == below[shared])
        ++shared;
    // One holds the other: a child is painted over its parent.
    if (shared == above.size() || shared == below.size())
        return shared == below.size() && shared < above.size();
    // The lines part here, at two children of one parent. The z of these two decides, since z
    // orders siblings only; a high z deeper down cannot lift an item out of its branch.
    const QQuickItem* a = above[shared];
    const QQuickItem* b = below[shared];
    if (a->z() != b->z())
        return a->z() > b->z();
    const QList<QQuickItem*> siblings = a->parentItem()->childItems();
    // With equal z the later child is painted later.
    return siblings.indexOf(a) > siblings.indexOf(b);
}

QRectF DrawnRect(QQuickItem& item) {
    // Takes in the direct children's boxes, but not what grandchildren draw beyond them.
    return item.mapRectToScene(item.boundingRect().united(item.childrenRect()));
}

namespace {

/// Each pair of a shown item named `name` and a shown item named in `others` that `meet` joins, as `describe` says it.
template <typename Meet>
QStringList Pairs(QQuickItem& root, const QString& name, const QStringList& others, Meet meet,
                  const std::function<QString(const QString& other, const QString& text)>& describe) {
    QStringList found;
    for (QQuickItem* item : Matches(root, name)) {
        if (!CanBeSeen(*item))
            continue;
        for (const QString& other : others) {
            for (QQuickItem* under : Matches(root, other)) {
                if (CanBeSeen(*under) && meet(*item, *under))
                    found << describe(other, under->property("text").toString());
            }
        }
    }
    return found;
}

} // namespace

QStringList Covers(QQuickItem& root, const QString& over, const QStringList& under) {
    return Pairs(
        root, over, under,
        [](QQuickItem& top, QQuickItem& bottom) {
            // The upper item counts with its children, the lower one by its own box alone.
            return DrawnRect(top).intersects(CanvasRect(bottom)) && DrawnOver(top, bottom);
        },
        [&over](const QString& name, const QString& text) { return over + ": " + (text.isEmpty() ? name : text); });
}

QStringList Overlapping(QQuickItem& root, const QString& name, const QStringList& others) {
    return Pairs(
        root, name, others,
        [](QQuickItem& item, QQuickItem& under) { return CanvasRect(item).intersected(CanvasRect(under)).isValid(); },
        [](const QString& other, const QString& text) { return text.isEmpty() ? other : text; });
}

std::vector<QQuickItem*> Matches(QQuickItem& root, const QString& path) {
    std::vector<QQuickItem*> matches{&root};
    for (const QString& step : path.split(u'/')) {
        const QString name = step.section(u'[', 0, 0);
        std::vector<QQuickItem*> visible;
        std::vector<QQuickItem*> hidden;
        for (QQuickItem* parent : matches) {
            for (QQuickItem* item : Descendants(*parent)) {
                // The names between two steps may be left out, as a step matches at any depth
                // below the last one.
                if (item->objectName() == name)
                    (CanBeSeen(*item) ? visible : hidden).push_back(item);
            }
        }
        if (name == step) {
            matches = visible.empty() ? hidden : visible;
        } else {
            // For "card[1]" the section is "1]" and the chop leaves 1, the second visible card.
            // The count runs over the matches under all parents together, skips hidden items, and
            // past the end gives nothing.
            const std::size_t index = step.section(u'[', 1).chopped(1).toUInt();
            matches = index < visible.size() ? std::vector{visible[index]} : std::vector<QQuickItem*>{};
        }
    }
    return matches;
}

} // namespace Nimbra::Testing
