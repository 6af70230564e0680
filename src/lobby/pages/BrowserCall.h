#pragma once

#include "engine/core/Log.h"

namespace Nimbra::MainClient {

/// What a build that runs inside a web page would ask of that page. A phone has none.
class BrowserCall {
public:
    static void OpenWindow(const QString&) {}
    static void CloseWindow() {}
    static void RefreshWindow() {}
    void OpenUrl(const QString&) {}
    void CloseBrowserWindow() { Log::Line("There is no browser window to close."); }
    void RefreshBrowserWindow() { Log::Line("There is no browser window to refresh."); }
};

} // namespace Nimbra::MainClient
