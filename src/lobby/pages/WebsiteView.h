#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/WebView.h"

namespace Nimbra {

/// The query and path of the pages that act for a player. They hold the session token, so they are never logged.
QString GameHistoryPath(std::int32_t userId, const QString& token);
QString UpdateProfilePath(std::int32_t userId, const QString& token);

/// The address of the portal's picture of that name. Whatever the name holds, it stays below the avatars' folder.
QString AvatarUrl(const QString& avatar);

/// Opens the portal's pages in the in-app web view.
class WebsiteView {
public:
    WebsiteView(IWebView& webView, IDevice& device) : _webView(webView), _device(device) {}

    void OpenWebPage(const QUrl& url);
    void OpenGameHistory();
    void UpdateProfile();
    /// The page of `UpdateProfile`, in the system's browser.
    void OpenAvatarChange();
    void OpenRegistration();
    void OpenPrivacyPolicy();
    void OpenTutorial();
    void OpenJackpot();

private:
    IWebView& _webView;
    IDevice& _device;
};

} // namespace Nimbra
