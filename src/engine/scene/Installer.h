#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"

#include <map>

namespace Nimbra {

/// What the stage hands to a scene's installer.
struct SceneContext {
    Nimbra::Cast& Cast;
    Nimbra::Platform& Platform;
    Node Root;
};

/// The component at the root of a scene. It holds the scene's objects as members, and wires them in `InstallBindings`.
class Installer : public Component {
public:
    explicit Installer(const SceneContext& context)
        : Component(context.Cast, context.Root), _platform(context.Platform) {}

    /// Calls each object's `Construct`. It runs after all members are made and before any wakes.
    virtual void InstallBindings() {}

    [[nodiscard]] Platform& GetPlatform() const { return _platform; }
    [[nodiscard]] QString SceneName() const { return Name(); }

private:
    Platform& _platform;
};

/// The scenes that can be loaded, by name. Each module adds its own in a function `AddScenes(SceneCatalogue&)`.
class SceneCatalogue {
public:
    struct Entry {
        QString Qml;
        std::function<std::unique_ptr<Installer>(const SceneContext&)> MakeInstaller;
    };

    /// `qml` is "<import>/<type>": "Poker/PokerScene" for PokerScene.qml of Nimbra.Poker.
    /// `extra` goes to the installer's constructor after the context, at each load.
    template <std::derived_from<Installer> T = Installer, class... Extra>
    void Add(const QString& name, const QString& qml, Extra... extra) {
        _entries[name] = {qml, [=](const SceneContext& context) { return std::make_unique<T>(context, extra...); }};
    }

    [[nodiscard]] const std::map<QString, Entry>& Entries() const { return _entries; }

private:
    std::map<QString, Entry> _entries;
};

} // namespace Nimbra
