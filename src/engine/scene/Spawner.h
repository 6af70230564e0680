#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Nimbra {

struct Instance;

/// Where a copy from a pool stands when it is handed out again.
enum class Recycled { Centred, WhereItWas };

/// What `Template` and `Pool` share: it makes items from a QML `Template` and owns them.
class Spawner {
public:
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    /// How many are out.
    [[nodiscard]] int Count() const { return static_cast<int>(Spawned().size()); }
    void DespawnAll();

protected:
    using Maker = std::function<std::unique_ptr<Component>(Component& owner, const Node& node)>;

    Spawner(Component& owner, const QString& name, bool reuses);
    ~Spawner();

    Component& SpawnUnder(const Node& parent, const Maker& make, Recycled recycled);
    [[nodiscard]] std::vector<Component*> Spawned() const;

private:
    friend class Component;

    std::unique_ptr<Instance> Create(const Node& parent, const Maker& make);
    std::unique_ptr<Instance> Reuse(const Node& parent, Recycled recycled);
    void TakeBack(Component& component);
    void TakeBackDependents(const Component& view, std::span<Component* const> parts, bool isKept);
    void DropOrphans();

    Component& _owner;
    QPointer<QObject> _source;
    bool _reuses;
    std::vector<std::unique_ptr<Instance>> _out;
    std::vector<std::unique_ptr<Instance>> _spare;
};

template <class T, bool Reuses>
class SpawnerOf : public Spawner {
public:
    /// `name` is the `objectName` of a QML `Template` below `owner`.
    SpawnerOf(Component& owner, const QString& name) : Spawner(owner, name, Reuses) {}

    /// A shown, awake copy at the centre of `parent`, as its last child. `extra` goes to T's constructor, after its
    /// parent and node; a reused copy is not constructed again.
    template <Recycled recycled = Recycled::Centred, class... Extra>
    Handle<T> Spawn(const Node& parent, Extra&&... extra) {
        const auto make = [&](Component& owner, const Node& node) {
            return std::make_unique<T>(owner, node, std::forward<Extra>(extra)...);
        };
        return Handle<T>(static_cast<T&>(SpawnUnder(parent, make, recycled)));
    }

    /// Those that are out, oldest first. It is a copy, so despawning while going through it is safe.
    [[nodiscard]] std::vector<Handle<T>> All() const {
        std::vector<Handle<T>> handles;
        for (Component* component : Spawned())
            handles.emplace_back(static_cast<T&>(*component));
        return handles;
    }
};

/// Makes a fresh copy at each spawn and destroys it at its despawn.
/// In QML: `Template { objectName: "chipTemplate"; Chip {} }`. In C++: `Template<ChipView> _chips{*this,
/// "chipTemplate"};`
template <class T = Component>
using Template = SpawnerOf<T, false>;

/// As `Template`, but keeps despawned copies for the next spawn. Their routines and tweens stop at the despawn; their
/// subscriptions and what they show stay, so they reset themselves in `OnDespawn` or `OnSpawn`. What a spawner outside
/// a copy has put into it is despawned with it.
template <class T = Component>
using Pool = SpawnerOf<T, true>;

} // namespace Nimbra
