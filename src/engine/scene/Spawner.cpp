#include "engine/scene/Spawner.h"

#include "engine/core/Log.h"
#include "engine/scene/Cast.h"
#include "engine/scene/Lookup.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace Nimbra {

Spawner::Spawner(Component& owner, const QString& name, bool reuses) : _owner(owner), _reuses(reuses) {
    if (const QObject* holder = owner.IsEmpty() ? nullptr : Detail::FindNearest(*owner.Item(), name))
        _source = holder->property("content").value<QQmlComponent*>();
    if (!_source)
        throw SceneError(QStringLiteral("%1 has no template named \"%2\"").arg(owner.Path(), name));
}

Spawner::~Spawner() = default;

void Spawner::DespawnAll() {
    for (Component* component : Spawned())
        TakeBack(*component);
}

std::vector<Component*> Spawner::Spawned() const {
    std::vector<Component*> spawned;
    for (const auto& instance : _out) {
        if (!instance->Behaviour->IsEmpty())
            spawned.push_back(instance->Behaviour.get());
    }
    return spawned;
}

Component& Spawner::SpawnUnder(const Node& parent, const Maker& make, Recycled recycled) {
    if (parent.IsEmpty())
        throw SceneError(QStringLiteral("%1 cannot spawn into a removed node").arg(_owner.Path()));
    DropOrphans();
    auto instance = _spare.empty() ? Create(parent, make) : Reuse(parent, recycled);
    Component& root = *_out.emplace_back(std::move(instance))->Behaviour;
    const std::vector<Component*> parts = root.WithMembers();
    for (Component* part : parts)
        part->_spawn.Renew();
    root.Show();
    for (Component* part : parts)
        part->Wake();
    for (Component* part : parts)
        Log::Catching([part] { part->OnSpawn(); });
    return root;
}

std::unique_ptr<Instance> Spawner::Create(const Node& parent, const Maker& make) {
    auto& source = static_cast<QQmlComponent&>(*_source);
    auto instance = std::make_unique<Instance>();
    _owner._hasSpawned = true;
    QObject* object = source.beginCreate(source.creationContext());
    instance->Item = Instance::Own(object);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        throw SceneError(QStringLiteral("%1: a template failed. %2").arg(_owner.Path(), source.errorString()));
    item->setParent(&source); // This is how a search by name knows to pass it over.
    item->setParentItem(parent.Item());
    source.completeCreate();

    instance->Behaviour = make(_owner, Node(item));
    Component& root = *instance->Behaviour;
    std::erase(_owner._members, &root);
    root._parent = nullptr;
    root._spawner = this;
    root.SetPosition({});
    return instance;
}

std::unique_ptr<Instance> Spawner::Reuse(const Node& parent, Recycled recycled) {
    auto instance = std::move(_spare.back());
    _spare.pop_back();
    static_cast<QQuickItem&>(*instance->Item).setParentItem(parent.Item());
    if (recycled == Recycled::Centred)
        instance->Behaviour->SetPosition({});
    return instance;
}

void Spawner::TakeBack(Component& component) {
    const auto found = std::ranges::find(_out, &component, [](const auto& out) { return out->Behaviour.get(); });
    if (found == _out.end())
        return;
    auto instance = std::move(*found);
    _out.erase(found);

    const bool isReusable = _reuses && !component.IsEmpty();
    const std::vector<Component*> parts = component.WithMembers();
    for (Component* part : parts) {
        part->_spawn.End();
        Log::Catching([part] { part->OnDespawn(); });
    }
    TakeBackDependents(component, parts, isReusable);
    for (Component* part : parts) {
        if (!isReusable)
            part->Destroy();
        part->StopRoutines();
        part->StopTweens();
    }
    component.Remove();
    if (isReusable) {
        _spare.push_back(std::move(instance));
    } else {
        component._spawner = nullptr; // It may outlast this spawner by the rest of the frame.
        _owner._cast.Retire(std::move(instance));
    }
}

/// What others spawned into a view must not come back with it. What it spawned itself lives as long as it does.
void Spawner::TakeBackDependents(const Component& view, std::span<Component* const> parts, bool isKept) {
    const QQuickItem* root = view.Item();
    if (!root)
        return;
    // A leaf that never spawned anything, such as a card, has no dependents, and a scene may hold hundreds of copies
    // to look through for each of the dozens that a deal takes back.
    if (root->childItems().isEmpty() && std::ranges::none_of(parts, &Component::_hasSpawned))
        return;
    const auto isWithinView = [root](const Node& node) {
        const QQuickItem* item = node.Item();
        return item && (item == root || root->isAncestorOf(item));
    };
    for (Component* copy : _owner._cast.Copies()) {
        if (!copy->_spawner) // It went with one before it.
            continue;
        if (isWithinView(copy->_spawner->_owner) ? !isKept : isWithinView(*copy))
            copy->Despawn();
    }
}

/// A copy whose parent was removed went with it.
void Spawner::DropOrphans() {
    const auto isOrphan = [](const auto& instance) { return instance->Behaviour->IsEmpty(); };
    for (auto orphan = std::ranges::find_if(_out, isOrphan); orphan != _out.end();
         orphan = std::ranges::find_if(_out, isOrphan))
        TakeBack(*(*orphan)->Behaviour);
}

} // namespace Nimbra
