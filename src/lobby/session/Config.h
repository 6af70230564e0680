#pragma once

#include "engine/platform/Settings.h"

#include <QUrl>

namespace Nimbra::MainClient {

/// Where the games' pages are, for a lobby that runs in a browser.
struct IConfig {
    QString WebServerUrl; ///< The portal's host name alone.
    QString GamePathPoker;
    QString GamePathDominoPlayer;
    QString GamePathDominoDealer;
    QString GamePathCapsaPlayer;
    QString GamePathCapsaDealer;
    QString GamePathCeme;
};

struct DebugConfig : IConfig {
    DebugConfig()
        : IConfig{.WebServerUrl = QUrl(Settings::Current().PortalUrl).host(),
                  .GamePathPoker = "GamePoker",
                  .GamePathDominoPlayer = "GameDominoPlayer",
                  .GamePathDominoDealer = "GameDominoDealer",
                  .GamePathCapsaPlayer = "GameCapsa",
                  .GamePathCapsaDealer = "GameCapsa",
                  .GamePathCeme = "GameCeme"} {}
};

} // namespace Nimbra::MainClient
