/*
 * Compares the app's version with the portal's when the scene starts, and shows a dialog if they
 * differ. Construct must come before OnStart, which uses the pointers stored there.
 */
#include "framework/portal/GameVersion.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "framework/portal/Portal.h"

namespace Nimbra {
namespace {

// Drops every space, inner ones too, so "1. 2" equals "1.2"; tabs and line breaks stay and count
// as differences.
QString WithoutBlanks(QString text) {
    return text.remove(' ');
}

} // namespace

void GameVersion::Construct(IHttp& http, IDevice& device) {
    _http = &http;
    _device = &device;
    // Overwrites whatever the two fields held, so another expected version must be set after
    // Construct and before OnStart.
    gameVersionAndroid = gameVersionGoogleplay = device.AppVersion();
    _downloadButton.OnClick.Subscribe(*this, &GameVersion::DownloadApplication);
    _laterButton.OnClick.Subscribe(*this, [this] { _dialogBoxGameVersion.Hide(); });
}

void GameVersion::OnStart() {
    switch (gamePlatform) {
    case GamePlatform::android:
        Check("android", gameVersionAndroid);
        _versionText.SetText("VERSION " + gameVersionAndroid);
        break;
    case GamePlatform::googleplay:
        Check("googleplay", gameVersionGoogleplay);
        _versionText.SetText("VERSION " + _device->AppVersion());
        break;
    case GamePlatform::windows: Check({}, {}); break;
    }
}

void GameVersion::Check(const QString& platform, const QString& expectedVersion) {
    HttpForm fields;
    if (!platform.isEmpty())
        fields.emplace_back("platform", platform);
    Portal::Call(*_http, *this, "CheckGameVersion", fields, [=, this](const std::optional<QString>& currentVersion) {
        Log::Error(currentVersion.value_or("Failed !!"));
        // A failed call leaves the dialog closed. The test is for inequality, not order: "1.9"
        // from the portal against "2.0" here opens it too.
        if (currentVersion && WithoutBlanks(*currentVersion) != WithoutBlanks(expectedVersion))
            _dialogBoxGameVersion.Show();
    });
}

void GameVersion::DownloadApplication() {
    const Settings& settings = Settings::Current();
    if (gamePlatform == GamePlatform::googleplay)
        _device->OpenUrl("market://details?id=" + settings.StorePackageId);
    else if (gamePlatform == GamePlatform::android)
        _device->OpenUrl(settings.DownloadUrl);
}

} // namespace Nimbra
