/*
 * Carries a component from registration with its cast to destruction, and tells it when its item
 * appears or disappears. The cast calls `Wake`, `Start` and `Destroy`; the phase makes each of
 * these steps happen once, and the hooks run inside `Log::Catching`. Movements are animations that
 * set a node's properties frame by frame. Spawn marks pair a slot with a generation, so that a
 * mark from an earlier spawn is recognised as stale even after its slot has been reused.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Cast.h"
#include "engine/scene/Spawner.h"

#include <QQuickItem>

namespace Nimbra {
namespace Detail {
namespace {

/// Each slot's present generation, and the slots that no component holds.
struct SpawnTable {
    std::vector<std::uint64_t> Generations;
    std::vector<std::uint32_t> Free;
};

/// Never destroyed, so that a component that outlives the statics can still leave it.
SpawnTable& Spawns() {
    static auto* const table = new SpawnTable;
    return *table;
}

} // namespace

// Takes a freed slot if there is one. Its generation is not reset, since old marks to that slot
// would otherwise match again.
Lifeline::Lifeline() {
    SpawnTable& table = Spawns();
    if (table.Free.empty()) {
        _slot = static_cast<std::uint32_t>(table.Generations.size());
        table.Generations.push_back(0);
    } else {
        _slot = table.Free.back();
        table.Free.pop_back();
    }
}

Lifeline::~Lifeline() {
    End();
    Spawns().Free.push_back(_slot);
}

// Both `Renew` and `End` raise the generation. From 0, the first `Renew` makes it 1, and marks
// taken then hold 1; `End` makes it 2, so they are no longer current.
void Lifeline::Renew() {
    ++Spawns().Generations[_slot];
    _isOut = true;
}

void Lifeline::End() {
    if (std::exchange(_isOut, false))
        ++Spawns().Generations[_slot];
}

SpawnMark Lifeline::Mark() const {
    return _isOut ? SpawnMark{_slot, Spawns().Generations[_slot]} : SpawnMark{};
}

bool Lifeline::IsCurrent(SpawnMark mark) {
    const std::vector<std::uint64_t>& generations = Spawns().Generations;
    return mark.Slot < generations.size() && generations[mark.Slot] == mark.Generation;
}

} // namespace Detail

Component::Component(Cast& cast, const Node& root) : Actor(cast.GetClock()), Node(root), _cast(cast) {
    _cast.Add(*this);
}

Component::Component(Component& parent, const Node& node) : Component(parent._cast, node) {
    _parent = &parent;
    parent._members.push_back(this);
}

Component::Component(Component& parent, const QString& path) : Component(parent, Node(parent, path)) {}

Component::~Component() {
    // The connection was made without a context object, so Qt would go on calling into this
    // component after its death.
    QObject::disconnect(_visibilityConnection);
    if (_parent)
        std::erase(_parent->_members, this);
    // Members may outlive their parent; without this their destructors would reach into its freed
    // list.
    for (Component* member : _members)
        member->_parent = nullptr;
    _cast.Remove(*this);
}

Task Component::Move(const Node& node, Point to, Seconds duration, Ease ease) {
    // The starting position is read at the call, not at the first frame.
    return Animate(duration, ease,
                   [node, from = node.Position(), to](double share) { node.SetPosition(Lerp(from, to, share)); });
}

Task Component::MoveInWorld(const Node& node, Point to, Seconds duration, Ease ease) {
    return Animate(duration, ease, [node, from = node.WorldPosition(), to](double share) {
        node.SetWorldPosition(Lerp(from, to, share));
    });
}

Task Component::Fade(const Node& node, double toAlpha, Seconds duration, Ease ease) {
    return Animate(duration, ease, [node, from = node.Alpha(), toAlpha](double share) {
        node.SetAlpha(std::lerp(from, toAlpha, share));
    });
}

Task Component::ScaleTo(const Node& node, double scale, Seconds duration, Ease ease) {
    return Animate(duration, ease,
                   [node, from = node.Scale(), scale](double share) { node.SetScale(std::lerp(from, scale, share)); });
}

Task Component::ScaleXTo(const Node& node, double scale, Seconds duration, Ease ease) {
    return Animate(duration, ease, [node, from = node.ScaleX(), scale](double share) {
        node.SetScaleX(std::lerp(from, scale, share));
    });
}

Task Component::Approach(Point target, double rate, double reach) {
    const auto land = [this, target, reach] {
        const bool isThere = Distance(Position(), target) <= reach;
        if (isThere)
            SetPosition(target);
        return isThere;
    };
    // Stopped even when the target is already reached, or the earlier approach would pull the
    // component away again.
    _approach.Stop();
    if (land())
        return {};
    _approach = EachFrame([this, target, rate, land] {
        if (!IsVisible())
            return false;
        // Covers a share of the remaining distance: a frame time of 0.1 at rate 5 halves it, from
        // 100 to 50 to 25. The cap of 1 keeps a long frame from overshooting.
        SetPosition(Lerp(Position(), target, std::min(1.0, GetClock().DeltaTime().count() * rate)));
        return land();
    });
    return _approach.Current();
}

// Climbs to the nearest ancestor that has a spawner, and does nothing if there is none.
void Component::Despawn() {
    if (_spawner)
        _spawner->TakeBack(*this);
    else if (_parent)
        _parent->Despawn();
}

void Component::Wake() {
    if (_phase != Phase::Made)
        return;
    _phase = Phase::Awake;
    Log::Catching([this] { OnWake(); });
    if (QQuickItem* item = Item())
        _visibilityConnection = QObject::connect(item, &QQuickItem::visibleChanged, [this] { FollowVisibility(); });
    // Reports the present visibility, including what `OnWake` changed, for which no signal will
    // come.
    FollowVisibility();
}

void Component::Start() {
    if (_phase != Phase::Awake)
        return;
    _phase = Phase::Started;
    Log::Catching([this] { OnStart(); });
}

void Component::Destroy() {
    // A second call finds `Destroyed` and skips `OnDestroy`, as does a component that never woke.
    const Phase phase = std::exchange(_phase, Phase::Destroyed);
    QObject::disconnect(_visibilityConnection);
    if (phase == Phase::Awake || phase == Phase::Started)
        Log::Catching([this] { OnDestroy(); });
    _spawn.End();
    Clear();
    StopRoutines();
    StopTweens();
}

void Component::FollowVisibility() {
    const bool isVisible = IsVisible();
    if (std::exchange(_wasVisible, isVisible) == isVisible)
        return;
    // Routines stop before `OnHidden`, so one that it starts is not stopped here.
    if (!isVisible)
        StopRoutines();
    Log::Catching([&] { isVisible ? OnShown() : OnHidden(); });
}

std::vector<Component*> Component::WithMembers() {
    std::vector<Component*> all{this};
    // Breadth first, and by index because the insertion may reallocate `all`. With members A and
    // B, and C under A, the result is this, A, B, C.
    for (std::size_t next = 0; next < all.size(); ++next) {
        const std::vector<Component*>& members = all[next]->_members;
        all.insert(all.end(), members.begin(), members.end());
    }
    return all;
}

} // namespace Nimbra
