/*
 * Holds changes of scene back until the clock ends a frame. Load, LoadInBackground and
 * LoadAdditive check the name and record a request, which EndFrame carries out. A replacement
 * unloads all open scenes before it installs its own, while additions are appended behind whatever
 * is open. At most one replacement is pending, and only a background one gives way to a later
 * Load. _scenes is in order of installation, and its front counts as the active scene.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"

#include <QQuickItem>

namespace Nimbra {
namespace {

/// What a frame gives to making a scene that is prepared: a third of a 60 Hz frame, which the scene that waits for
/// the player (a list of rooms, mostly at rest) does not need, so that a table is made in the fifth of a second after
/// its list shows.
constexpr auto PreparationPerFrame = 6ms;

} // namespace

Stage::Stage(Clock& clock, const Services& services, SceneCatalogue catalogue)
    : _catalogue(std::move(catalogue)), _toast(clock, _window),
      _webView(clock, _window), _platform{.Clock = clock,
                                          .Scenes = *this,
                                          .Input = _input,
                                          .Toast = _toast,
                                          .WebView = services.WebView ? *services.WebView : _webView,
                                          .Http = services.Http,
                                          .Sockets = services.Sockets,
                                          .Audio = services.Audio,
                                          .Device = services.Device,
                                          .StoredSettings = services.StoredSettings,
                                          .Random = services.Random},
      _cast(clock) {
    Scope& scope = *this;
    Localization::Instance().Prepare(services.StoredSettings, services.Device);
    Localization::Instance().OnLanguageChanged.Subscribe(scope, [this] { _window.Retranslate(); });
    clock.OnUpdate.Subscribe(scope, [this, &clock] {
        if (_input.BeginFrame())
            clock.Stir();
        _cast.Update();
    });
    clock.OnFrameEnd.Subscribe(scope, [this] { EndFrame(); });
}

Stage::~Stage() {
    UnloadAll();
    Localization::Instance().Release(_platform.StoredSettings);
}

void Stage::Load(const QString& name) {
    std::ignore = EntryOf(name);
    // A plain load that is already waiting wins: after Load("A") and Load("B") in one frame, A is
    // loaded.
    if (_replacement && !_replacement->IsInBackground)
        return;
    if (const auto overtaken = std::exchange(_replacement, Request{name}))
        overtaken->Done.Stop();
}

Task Stage::LoadInBackground(const QString& name) {
    const QString& qml = EntryOf(name).Qml;
    // With a replacement already pending, the name given here is dropped and the caller gets that
    // load's task.
    if (!_replacement) {
        _replacement = Request{name, true};
        _window.Preload(qml);
    }
    return _replacement->Done;
}

Task Stage::LoadAdditive(const QString& name) {
    std::ignore = EntryOf(name);
    _additions.push_back({name});
    return _additions.back().Done;
}

void Stage::Prepare(const QString& name) {
    if (const auto found = _catalogue.Entries().find(name); found != _catalogue.Entries().end())
        _window.Prepare(found->second.Qml, name);
}

QString Stage::ActiveSceneName() const {
    const QObject* root = _scenes.empty() ? nullptr : _scenes.front()->Item.get();
    return root ? root->objectName() : QString();
}

void Stage::KeepAcrossLoads(std::shared_ptr<void> object) {
    // _kept is only added to, so these objects live at least until the stage is destroyed, after
    // its last scenes are unloaded.
    _kept.push_back(std::move(object));
}

void Stage::Quit() {
    if (!std::exchange(_hasQuit, true))
        Log::Catching([this] { OnAppQuit.Raise(); });
}

Installer* Stage::ActiveInstaller() const {
    return _scenes.empty() ? nullptr : static_cast<Installer*>(_scenes.front()->Behaviour.get());
}

bool Stage::IsReadingScene() {
    // Asking Preload again polls the load that it began. Faulty QML counts as read, so the request
    // goes on to Install and fails there.
    return _replacement && _replacement->IsInBackground && !_window.Preload(EntryOf(_replacement->Name).Qml);
}

const SceneCatalogue::Entry& Stage::EntryOf(const QString& name) const {
    const auto found = _catalogue.Entries().find(name);
    if (found == _catalogue.Entries().end())
        throw std::invalid_argument("There is no scene named " + name.toStdString());
    return found->second;
}

void Stage::EndFrame() {
    _input.EndFrame();
    _cast.Sweep();
    if (_replacement && !IsReadingScene()) {
        _replacement->IsInBackground = false; // It can no longer be overtaken.
        // A copy, since _replacement is emptied before Install; a load that the new scene asks for
        // while it is built is thus kept for a later frame.
        const Request request = *_replacement;
        UnloadAll();
        _replacement.reset(); // Only now: what the old scene asks for as it ends comes too late.
        Install(request);
    }
    // The list is emptied first, so scenes added during an install go into a fresh one and wait
    // for the next frame.
    for (const Request& request : std::exchange(_additions, {}))
        Install(request);
    _window.Prepare(PreparationPerFrame);
}

void Stage::Install(const Request& request) {
    const SceneCatalogue::Entry& entry = EntryOf(request.Name);
    // Listed before it is built, so that its objects can already ask for the active scene's name.
    Instance& scene = *_scenes.emplace_back(std::make_unique<Instance>());
    const bool isBuilt = Log::Catching([&] {
        QQuickItem* root = _window.Create(entry.Qml, request.Name);
        scene.Item = Instance::Own(root);
        scene.Behaviour = entry.MakeInstaller({_cast, _platform, Node(root)});
        static_cast<Installer&>(*scene.Behaviour).InstallBindings();
    });
    if (!isBuilt) {
        _scenes.pop_back();
        request.Done.Stop();
        return;
    }
    _cast.StartNewcomers();
    request.Done.State()->Complete();
}

void Stage::UnloadAll() {
    if (_scenes.empty())
        return;
    _webView.Discard();
    _cast.DestroyAll();
    // Later scenes end first, and each leaves the list before it is destroyed. With A open and B
    // added, ActiveSceneName gives A while B ends, and an empty name while A ends.
    while (!_scenes.empty()) {
        const auto ended = std::move(_scenes.back());
        _scenes.pop_back();
    }
    _cast.Sweep();
    // Comes last, since the memory that it trims must first have been freed by the scenes.
    _window.CollectGarbage();
}

} // namespace Nimbra
