#pragma once

#include "engine/scene/Cast.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Overlays.h"
#include "engine/scene/Window.h"

namespace Nimbra {

/// The services that reach outside the process, which tests replace.
struct Services {
    IHttp& Http;
    IWebSocketFactory& Sockets;
    IAudio& Audio;
    IDevice& Device;
    IStoredSettings& StoredSettings;
    IRandom& Random;
    IWebView* WebView = nullptr; ///< Null for the real one.
};

/// Runs scenes in a window. In each step of the clock, components update in the order they were made, routines and
/// tweens advance, and last of all a scene that was asked for is loaded.
class Stage final : public IScenes, private Scope {
public:
    Stage(Clock& clock, const Services& services, SceneCatalogue catalogue);
    ~Stage() override;

    void Load(const QString& name) override;
    Task LoadInBackground(const QString& name) override;
    Task LoadAdditive(const QString& name) override;
    void Prepare(const QString& name) override;
    [[nodiscard]] QString ActiveSceneName() const override;
    void KeepAcrossLoads(std::shared_ptr<void> object) override;
    void Quit() override;

    [[nodiscard]] Platform& GetPlatform() { return _platform; }
    [[nodiscard]] Window& GetWindow() { return _window; }
    /// Null before the first load, and after one that failed.
    [[nodiscard]] Installer* ActiveInstaller() const;
    [[nodiscard]] std::size_t ComponentCount() const { return _cast.Count(); }
    /// Whether a background load is still reading its QML.
    [[nodiscard]] bool IsReadingScene();

private:
    struct Request {
        QString Name;
        bool IsInBackground = false;
        Task Done{std::make_shared<Detail::TaskState>()};
    };

    [[nodiscard]] const SceneCatalogue::Entry& EntryOf(const QString& name) const;
    void EndFrame();
    void Install(const Request& request);
    void UnloadAll();

    SceneCatalogue _catalogue;
    Input _input;
    Window _window{_input};
    ToastOverlay _toast;
    WebOverlay _webView;
    Platform _platform;
    Cast _cast;
    std::vector<std::shared_ptr<void>> _kept;
    std::vector<std::unique_ptr<Instance>> _scenes;
    std::optional<Request> _replacement;
    std::vector<Request> _additions;
    bool _hasQuit = false;
};

} // namespace Nimbra
