#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Displays.h"

namespace Nimbra {

class IDevice;
class IHttp;

/// Shows the app's version, and offers the new one when the portal names another: VersionCheck.qml.
class GameVersion : public Component {
public:
    enum class GamePlatform : std::int32_t { android, googleplay, windows };

    using Component::Component;

    /// Both version texts start as the app's own version.
    void Construct(IHttp& http, IDevice& device);

    /// Opens the place where the new version can be had.
    void DownloadApplication();

    /// These are read when the scene starts.
    GamePlatform gamePlatform = GamePlatform::android;
    QString gameVersionAndroid;
    QString gameVersionGoogleplay;

private:
    void OnStart() override;
    void Check(const QString& platform, const QString& expectedVersion);

    Label _versionText{*this, "versionText"};
    Node _dialogBoxGameVersion{*this, "dialogBoxGameVersion"};
    Button _downloadButton{*this, "downloadButton"};
    Button _laterButton{*this, "laterButton"};
    IHttp* _http = nullptr;
    IDevice* _device = nullptr;
};

} // namespace Nimbra
