#include "engine/scene/Node.h"

#include "engine/scene/Lookup.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <private/qqmlproperty_p.h>
#include <private/qquickitem_p.h>

namespace Nimbra {
namespace {

/// Moves an item that waits to be brought up to date in the scene graph to the front of the queue.
void UpdateFirst(QQuickItem* item) {
    if (!item)
        return;
    QQuickItemPrivate* const queued = QQuickItemPrivate::get(item);
    if (queued->prevDirtyItem) {
        queued->removeFromDirtyList();
        queued->addToDirtyList();
    }
}

// Qt measures from the top left with y down. These two are the only place that knows.
Point FromQt(const QQuickItem& space, QPointF point) {
    return {point.x() - space.width() / 2, space.height() / 2 - point.y()};
}

QPointF ToQt(const QQuickItem& space, Point point) {
    return {space.width() / 2 + point.X, space.height() / 2 - point.Y};
}

class SidewaysScale final : public QQuickTransform {
public:
    explicit SidewaysScale(QQuickItem& item) : QQuickTransform(&item), _item(item) { appendToItem(&item); }

    static SidewaysScale* Of(QQuickItem& item) {
        for (QQuickTransform* transform : std::as_const(QQuickItemPrivate::get(&item)->transforms)) {
            if (auto* scale = dynamic_cast<SidewaysScale*>(transform))
                return scale;
        }
        return nullptr;
    }

    [[nodiscard]] double Factor() const { return _factor; }
    void SetFactor(double factor) {
        if (std::exchange(_factor, factor) != factor)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        const auto centre = static_cast<float>(_item.width() / 2);
        matrix->translate(centre, 0);
        matrix->scale(static_cast<float>(_factor), 1);
        matrix->translate(-centre, 0);
    }

private:
    QQuickItem& _item;
    double _factor = 1;
};

/// Qt hides and shows children by index, so when one of them leaves on hearing of it, the next is passed over.
void PassVisibilityOn(const QQuickItem& parent) {
    for (QQuickItem* child : parent.childItems()) {
        QQuickItemPrivate* state = QQuickItemPrivate::get(child);
        state->setEffectiveVisibleRecur(state->calcEffectiveVisible());
    }
}

/// Whether writing `value` would change nothing: it is there already, and no binding is there to be broken.
bool IsSetAlready(QObject& item, const char* property, const QVariant& value) {
    const int index = item.metaObject()->indexOfProperty(property);
    if (index < 0)
        return false;
    const QMetaProperty meta = item.metaObject()->property(index);
    const bool isBound = QQmlPropertyPrivate::binding(&item, QQmlPropertyIndex(index)) != nullptr ||
                         (meta.isBindable() && meta.bindable(&item).hasBinding());
    return !isBound && meta.read(&item) == value;
}

} // namespace

Node::Node(QQuickItem* item) : _item(item) {}

Node::Node(const Node& parent, const QString& path) : Node(parent.TryFind(path)) {
    if (IsEmpty())
        throw SceneError(QStringLiteral("%1 has nothing named \"%2\"").arg(parent.Path(), path));
}

Node Node::TryFind(const QString& path) const {
    QQuickItem* item = Item();
    for (const QStringView name : QStringView(path).split(u'/')) {
        if (item && name != u".")
            item = qobject_cast<QQuickItem*>(Detail::FindNearest(*item, name));
    }
    return Node(item);
}

QQuickItem* Node::Item() const {
    auto* item = static_cast<QQuickItem*>(_item.data());
    return item && item->window() ? item : nullptr;
}

QString Node::Name() const {
    return IsEmpty() ? QString() : Item()->objectName();
}

QString Node::Path() const {
    QStringList names;
    for (const QQuickItem* item = Item(); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.join(u'/');
}

void Node::SetShown(bool isShown) const {
    if (IsShown() == isShown)
        return;
    Set("visible", isShown);
    // Qt brings the items of the scene graph up to date newest first, and a change of visibility marks the item, then
    // its parent, then everything in it. Something that goes is best taken out of its parent's drawing first, so that
    // the drawings given up inside it are given up outside the renderer's tree; something that comes is best made up
    // to date before its parent puts it in, so that the renderer takes it in once, whole.
    UpdateFirst(isShown ? Item() : Item()->parentItem());
}

bool Node::IsShown() const {
    // Qt's public API tells only the inherited visibility.
    return !IsEmpty() && QQuickItemPrivate::get(Item())->explicitVisible;
}

bool Node::IsVisible() const {
    return !IsEmpty() && Item()->isVisible();
}

void Node::SetInteractable(bool isInteractable) const {
    Set("enabled", isInteractable);
}

bool Node::IsInteractable() const {
    return !IsEmpty() && Item()->isEnabled();
}

Point Node::Position() const {
    const QQuickItem* item = Item();
    return item ? FromQt(*item->parentItem(), item->position() + ToQt(*item, {})) : Point{};
}

void Node::SetPosition(Point position) const {
    if (QQuickItem* item = Item()) {
        const QPointF corner = ToQt(*item->parentItem(), position) - ToQt(*item, {});
        item->setX(corner.x()); // Unlike setPosition, these two drop a binding.
        item->setY(corner.y());
    }
}

Point Node::WorldPosition() const {
    return Parent().ToWorld(Position());
}

void Node::SetWorldPosition(Point position) const {
    SetPosition(Parent().ToLocal(position));
}

Point Node::ToWorld(Point local) const {
    QQuickItem* item = Item();
    if (!item)
        return local;
    const QQuickItem& canvas = Detail::CanvasOf(*item);
    return FromQt(canvas, item->mapToItem(&canvas, ToQt(*item, local)));
}

Point Node::ToLocal(Point world) const {
    QQuickItem* item = Item();
    if (!item)
        return world;
    const QQuickItem& canvas = Detail::CanvasOf(*item);
    return FromQt(*item, item->mapFromItem(&canvas, ToQt(canvas, world)));
}

Size Node::GetSize() const {
    return IsEmpty() ? Size{} : Size{Item()->width(), Item()->height()};
}

void Node::SetSize(Size size) const {
    const Point centre = Position();
    Set("width", size.Width);
    Set("height", size.Height);
    SetPosition(centre);
}

double Node::Scale() const {
    return IsEmpty() ? 1 : Item()->scale();
}

void Node::SetScale(double scale) const {
    if (QQuickItem* item = Item())
        item->setScale(scale);
}

double Node::ScaleX() const {
    const SidewaysScale* scale = IsEmpty() ? nullptr : SidewaysScale::Of(*Item());
    return scale ? scale->Factor() : 1;
}

void Node::SetScaleX(double scale) const {
    QQuickItem* item = Item();
    if (!item || scale == ScaleX())
        return;
    SidewaysScale* transform = SidewaysScale::Of(*item);
    if (!transform)
        transform = std::make_unique<SidewaysScale>(*item).release(); // The item owns it.
    transform->SetFactor(scale);
}

double Node::Rotation() const {
    return IsEmpty() ? 0 : -Item()->rotation();
}

void Node::SetRotation(double degrees) const {
    if (QQuickItem* item = Item())
        item->setRotation(-degrees);
}

double Node::Alpha() const {
    return IsEmpty() ? 0 : Item()->opacity();
}

void Node::SetAlpha(double alpha) const {
    if (QQuickItem* item = Item())
        item->setOpacity(alpha);
}

Node Node::Parent() const {
    return IsEmpty() ? Node() : Node(Item()->parentItem());
}

void Node::SetParent(const Node& parent, Keep keep) const {
    if (IsEmpty() || parent.IsEmpty())
        return;
    const Point position = keep == Keep::WorldPosition ? parent.ToLocal(WorldPosition()) : Position();
    Item()->setParentItem(parent.Item());
    SetPosition(position);
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    if (const QQuickItem* item = Item()) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->inherits("QQuickRepeater"))
                children.emplace_back(child);
        }
    }
    return children;
}

void Node::SetSiblingIndex(int index) const {
    std::vector<Node> others = Parent().Children();
    std::erase_if(others, [this](const Node& sibling) { return sibling.Is(*this); });
    if (others.empty())
        return;
    if (index < std::ssize(others))
        Item()->stackBefore(others[static_cast<std::size_t>(std::max(index, 0))].Item());
    else
        Item()->stackAfter(others.back().Item());
}

void Node::SetDrawOrder(int order) const {
    if (QQuickItem* item = Item())
        item->setZ(order);
}

void Node::Remove() const {
    QQuickItem* item = Item();
    if (!item)
        return;
    const QPointer<QQuickItem> parent = item->parentItem();
    Hide();
    item->setParentItem(nullptr);
    if (parent)
        PassVisibilityOn(*parent);
}

void Node::Set(const char* property, const QVariant& value) const {
    QQuickItem* item = Item();
    if (item && !QQmlProperty::write(item, QString::fromLatin1(property), value))
        throw SceneError(QStringLiteral("%1 cannot take this \"%2\"").arg(Path(), QLatin1String(property)));
}

void Node::SetIfChanged(const char* property, const QVariant& value) const {
    if (QQuickItem* item = Item(); item && !IsSetAlready(*item, property, value))
        Set(property, value);
}

QVariant Node::Get(const char* property) const {
    return IsEmpty() ? QVariant() : Item()->property(property);
}

Node Node::GetNode(const char* property) const {
    return Node(qobject_cast<QQuickItem*>(Get(property).value<QObject*>()));
}

} // namespace Nimbra
