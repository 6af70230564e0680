#include "engine/widgets/Tag.h"

#include "engine/scene/Tags.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

#include <algorithm>

namespace Nimbra {
namespace {

/// Every tag alive, in the order that they were made. Scenes tag few items, so a list is the quickest to read.
std::vector<Tag*>& Tags() {
    static std::vector<Tag*> tags;
    return tags;
}

} // namespace

Tag::Tag(QObject* item) : QObject(item) {
    Tags().push_back(this);
}

Tag::~Tag() {
    std::erase(Tags(), this);
}

void Tag::SetName(const QString& name) {
    if (name == _name)
        return;
    _name = name;
    Q_EMIT NameChanged();
}

std::vector<Node> TaggedItems(const QString& name) {
    std::vector<Node> items;
    for (const Tag* tag : Tags()) {
        if (auto* item = qobject_cast<QQuickItem*>(tag->parent()); item && tag->Name() == name)
            items.emplace_back(item);
    }
    return items;
}

bool IsTagged(const Node& node, const QString& name) {
    const auto* tag =
        node.IsEmpty() ? nullptr : qobject_cast<Tag*>(qmlAttachedPropertiesObject<Tag>(node.Item(), false));
    return tag && tag->Name() == name;
}

} // namespace Nimbra
