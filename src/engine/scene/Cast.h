#pragma once

#include "engine/scene/Component.h"

namespace Nimbra {

/// An item that was made from QML, and the component on it. The component dies first.
struct Instance {
    std::shared_ptr<QObject> Item;
    std::unique_ptr<Component> Behaviour;

    /// Takes over `item`, which may still be deleted earlier by its Qt parent.
    static std::shared_ptr<QObject> Own(QObject* item);
};

/// Every component on the stage, in the order they were made, and the steps of their lives.
class Cast {
public:
    explicit Cast(Clock& clock) : _clock(clock) {}

    [[nodiscard]] Clock& GetClock() const { return _clock; }
    [[nodiscard]] std::size_t Count() const;

    /// Every copy that a template or pool has made, whether it is out or not.
    [[nodiscard]] std::vector<Component*> Copies() const;
    void Add(Component& component);
    void Remove(Component& component);

    /// Wakes, then starts, whatever has not yet.
    void StartNewcomers();
    void Update();
    void DestroyAll();

    /// Keeps a despawned copy in memory until `Sweep`, since its own code may be what despawned it.
    void Retire(std::unique_ptr<Instance> instance);
    void Sweep();

private:
    /// By index: `action` may add components, and removed ones leave a null.
    void ForEach(const auto& action);

    Clock& _clock;
    std::vector<Component*> _components;
    std::vector<std::unique_ptr<Instance>> _retired;
};

} // namespace Nimbra
