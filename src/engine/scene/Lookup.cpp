/*
 * Searches the tree of Qt Quick items, breadth first downwards by object name, or upwards to the
 * canvas.
 */
#include "engine/scene/Lookup.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace Nimbra::Detail {

QObject* FindNearest(QQuickItem& root, QStringView name) {
    std::vector<QQuickItem*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const QQuickItem* parent = queue[next];
        for (QQuickItem* child : parent->childItems()) {
            // A skipped item is not queued either, so the search does not enter it.
            const bool isSpawned = qobject_cast<QQmlComponent*>(child->parent()) != nullptr;
            if (isSpawned)
                continue;
            if (child->objectName() == name)
                return child;
            queue.push_back(child);
        }
        for (QObject* child : parent->children()) {
            if (!qobject_cast<QQuickItem*>(child) && child->objectName() == name)
                return child;
        }
    }
    return nullptr;
}

QQuickItem& CanvasOf(QQuickItem& item) {
    QQuickItem* canvas = &item;
    // Stops one level below the top: from b in root/canvas/a/b it climbs to a, then canvas; the
    // root gives itself.
    while (canvas->parentItem() && canvas->parentItem()->parentItem())
        canvas = canvas->parentItem();
    return *canvas;
}

} // namespace Nimbra::Detail
