/*
 * Drives the components through waking, starting, updating and destruction, in the order they were
 * added. Removal only blanks an entry, so a pass that is under way keeps its indexes. `Sweep`
 * frees the retired copies and closes the gaps, so it must not run inside a pass.
 */
#include "engine/scene/Cast.h"

#include "engine/core/Log.h"

namespace Nimbra {

std::shared_ptr<QObject> Instance::Own(QObject* item) {
    return {item, [alive = QPointer<QObject>(item)](QObject*) { delete alive.data(); }};
}

void Cast::ForEach(const auto& action) {
    for (std::size_t index = 0; index < _components.size(); ++index) { // NOLINT(modernize-loop-convert)
        if (Component* component = _components[index])
            action(*component);
    }
}

std::size_t Cast::Count() const {
    return _components.size() - static_cast<std::size_t>(std::ranges::count(_components, nullptr));
}

std::vector<Component*> Cast::Copies() const {
    std::vector<Component*> copies;
    std::ranges::copy_if(_components, std::back_inserter(copies),
                         [](const Component* component) { return component && component->_spawner; });
    return copies;
}

void Cast::Add(Component& component) {
    _components.push_back(&component);
}

void Cast::Remove(Component& component) {
    *std::find(_components.rbegin(), _components.rend(), &component) = nullptr;
}

void Cast::StartNewcomers() {
    // Two passes, so that whatever is listed has woken before the first one starts. A component
    // made during the second pass waits for the next call.
    ForEach([](Component& component) { component.Wake(); });
    ForEach([](Component& component) { component.Start(); });
}

void Cast::Update() {
    StartNewcomers();
    ForEach([](Component& component) {
        if (component._phase == Component::Phase::Started && component._wasVisible)
            Log::Catching([&] { component.OnUpdate(); });
    });
}

void Cast::DestroyAll() {
    ForEach([](Component& component) { component.Destroy(); });
    Sweep();
}

void Cast::Retire(std::unique_ptr<Instance> instance) {
    _retired.push_back(std::move(instance));
}

void Cast::Sweep() {
    // Destroying a copy may retire others, so the list is swapped out until it stays empty. The
    // destructors leave nulls, which are erased last.
    while (!_retired.empty())
        std::exchange(_retired, {}).clear();
    std::erase(_components, nullptr);
}

} // namespace Nimbra
