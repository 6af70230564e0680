#pragma once

#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/WebSocket.h"
#include "engine/platform/WebView.h"
#include "engine/time/Task.h"

namespace Nimbra {

class IScenes {
public:
    virtual ~IScenes() = default;

    /// Replaces every scene with this one at the end of the frame, so it is safe to ask from any handler.
    /// Of two requests the first wins. Throws std::invalid_argument for a name that the catalogue lacks.
    virtual void Load(const QString& name) = 0;
    /// As `Load`, but the present scene runs on while the new one is read; a `Load` meanwhile overtakes it.
    virtual Task LoadInBackground(const QString& name) = 0;
    /// Lays a scene over those that are there, at the end of the frame.
    virtual Task LoadAdditive(const QString& name) = 0;
    /// Makes the scene in the spare time of the frames that follow, while the present one runs on, so that a later
    /// load of it has little or nothing left to do. One scene is prepared at a time, and the next load ends the
    /// preparation, whatever it loads. A name that the catalogue lacks is left to the load to report.
    virtual void Prepare(const QString& name) = 0;
    [[nodiscard]] virtual QString ActiveSceneName() const = 0;

    /// Keeps an object alive across scene loads, until the app ends.
    virtual void KeepAcrossLoads(std::shared_ptr<void> object) = 0;

    /// Raises `OnAppQuit`, once, and so ends the app.
    virtual void Quit() = 0;
    Event<> OnAppQuit;
};

class IToast {
public:
    virtual ~IToast() = default;
    /// A line of plain text that goes away by itself. It outlasts a scene load.
    virtual void Show(const QString& text) = 0;
};

/// What a scene's installer is given. It hands each component only the services that the component needs.
struct Platform {
    Nimbra::Clock& Clock;
    IScenes& Scenes;
    Nimbra::Input& Input;
    IToast& Toast;
    IWebView& WebView;
    IHttp& Http;
    IWebSocketFactory& Sockets;
    IAudio& Audio;
    IDevice& Device;
    IStoredSettings& StoredSettings;
    IRandom& Random;
};

} // namespace Nimbra
