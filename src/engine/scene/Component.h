#pragma once

#include "engine/core/Reactive.h"
#include "engine/scene/Node.h"
#include "engine/time/Actor.h"

#include <cstdint>

namespace Nimbra {

class Cast;
class Spawner;

namespace Detail {

/// Which spawn of its component a handle was taken in, or none.
struct SpawnMark {
    static constexpr std::uint32_t NoSlot = UINT32_MAX;
    std::uint32_t Slot = NoSlot;
    std::uint64_t Generation = 0;
};

/// A component's place in one table of spawns, which lets a handle ask whether the spawn it was taken in is still out
/// without touching the component, which may be gone, and without owning anything. A handle stays trivially
/// destructible so: GCC 12 destroys twice a closure built inside a `co_await` expression, and a routine's predicate
/// that captures a handle there would otherwise release a reference it never took. The table is the UI thread's.
class Lifeline {
public:
    Lifeline();
    ~Lifeline();
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    /// Ends the present spawn, if any, and begins another.
    void Renew();
    void End();
    /// Empty once ended.
    [[nodiscard]] SpawnMark Mark() const;
    [[nodiscard]] static bool IsCurrent(SpawnMark mark);

private:
    std::uint32_t _slot;
    bool _isOut = true;
};

} // namespace Detail

/// The behaviour of one node. It is a member of another component (or of the scene's installer), or is spawned by a
/// `Template` or `Pool`, and takes hold of its own parts by name:
///
///     class BetView : public Component {
///     public:
///         using Component::Component;
///     private:
///         Label _amountText{*this, "amountText"};
///     };
///
/// When a scene loads, all its components are made, the installer calls their `Construct`, all wake, then all start,
/// hidden or not. Hiding the node or an ancestor stops the component's routines, but not its tweens.
class Component : public Actor, public Node {
public:
    /// On the node found at `path` below `parent`; "." shares the parent's node.
    Component(Component& parent, const QString& path);
    Component(Component& parent, const Node& node);
    ~Component() override;

    /// Tweens of this component's node, or of another, from where it is now.
    Task Move(Point to, Seconds duration, Ease ease = Ease::OutSine) { return Move(*this, to, duration, ease); }
    Task Move(const Node& node, Point to, Seconds duration, Ease ease = Ease::OutSine);
    Task MoveInWorld(const Node& node, Point to, Seconds duration, Ease ease = Ease::OutSine);
    Task Fade(const Node& node, double toAlpha, Seconds duration, Ease ease = Ease::OutSine);
    Task ScaleTo(const Node& node, double scale, Seconds duration, Ease ease = Ease::OutSine);
    Task ScaleXTo(const Node& node, double scale, Seconds duration, Ease ease = Ease::OutSine);

    /// Each frame covers `rate` times the frame's duration of the way that is left (never more than all of it), and
    /// lands on `target` once within `reach`. It replaces an approach under way, and pauses while the node is hidden.
    Task Approach(Point target, double rate, double reach = 0.1);

    /// Gives the spawned thing that this is, or is a member of, back to its template or pool. A second call does
    /// nothing. The object stays in memory until the frame ends, so the caller may carry on.
    void Despawn();

protected:
    /// For a scene's root.
    Component(Cast& cast, const Node& root);

    virtual void OnWake() {}
    /// For a spawned component, before its first frame.
    virtual void OnStart() {}
    /// Each frame while visible.
    virtual void OnUpdate() {}
    /// When it wakes visible, and whenever it becomes visible or hidden, also through an ancestor.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    /// Each time it, or what it is a member of, is handed out or given back. A pooled view resets itself here.
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
    /// The scene is ending, or a template's copy was despawned. Every other component is still whole.
    virtual void OnDestroy() {}

private:
    friend class Cast;
    friend class Spawner;
    template <class>
    friend class Handle;

    enum class Phase { Made, Awake, Started, Destroyed };

    void Wake();
    void Start();
    void Destroy();
    void FollowVisibility();
    /// Itself and its members, to any depth.
    std::vector<Component*> WithMembers();

    Cast& _cast;
    Component* _parent = nullptr;
    std::vector<Component*> _members;
    Spawner* _spawner = nullptr;
    Detail::Lifeline _spawn; ///< What handles watch; renewed at each spawn.
    QMetaObject::Connection _visibilityConnection;
    TaskSlot _approach;
    Phase _phase = Phase::Made;
    bool _wasVisible = false;
    /// A template or pool has made copies on its behalf; it never goes back to false.
    bool _hasSpawned = false;
};

/// A checked reference to a component. It is empty once the component is despawned or destroyed, and stays so when a
/// pool hands the same object out again. It owns nothing, so a routine may keep and capture copies across its waits.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T& component)
        : _component(&component), _spawn(static_cast<const Component&>(component)._spawn.Mark()) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : _component(other._component), _spawn(other._spawn) {}

    /// Null when empty.
    [[nodiscard]] T* Get() const {
        return Detail::Lifeline::IsCurrent(_spawn) && !_component->IsEmpty() ? _component : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    /// These throw when the handle is empty.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* component = Get())
            return *component;
        throw SceneError(QStringLiteral("A view was used after it was despawned"));
    }

    /// Does nothing when empty.
    void Despawn() const {
        if (T* component = Get())
            component->Despawn();
    }

private:
    template <class>
    friend class Handle;

    T* _component = nullptr;
    Detail::SpawnMark _spawn;
};

static_assert(std::is_trivially_destructible_v<Handle<Component>> && std::is_trivially_copyable_v<Handle<Component>>);

} // namespace Nimbra
