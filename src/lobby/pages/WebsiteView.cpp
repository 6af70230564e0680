/*
 * Builds the portal's addresses and opens them in the web view, or for OpenAvatarChange in the
 * system's browser. The path builders are shared with TopBarBrowserCallback, which passes its own
 * id and token, whereas the methods here read both from the static UserIdentity.
 */
#include "lobby/pages/WebsiteView.h"

#include "engine/platform/Settings.h"
#include "framework/SharedState.h"
#include "framework/packets/Constance.h"
#include "framework/portal/Portal.h"

namespace Nimbra {

using MergedClient::UserIdentity;

namespace {

// Keeps a reserved character in a token or name from being read as part of the address: "a&b"
// becomes "a%26b". The encoded text is plain ASCII, so Latin-1 loses nothing.
QString Escaped(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QUrl OwnProfileUrl() {
    return Portal::PageUrl(UpdateProfilePath(UserIdentity::UserId, UserIdentity::Token));
}

} // namespace

QString GameHistoryPath(std::int32_t userId, const QString& token) {
    return "/gamehistory_m?userId=" + QString::number(userId) + "&token=" + Escaped(token);
}

QString UpdateProfilePath(std::int32_t userId, const QString& token) {
    return "/updateprofile/" + QString::number(userId) + "?token=" + Escaped(token);
}

QString AvatarUrl(const QString& avatar) {
    QStringList segments;
    for (const QString& segment : avatar.split('/', Qt::SkipEmptyParts)) {
        // Percent-encoding leaves dots as they are, so dot segments have to be dropped here:
        // "x/../b c.png" gives "x/b%20c.png".
        if (segment != "." && segment != "..")
            segments.append(Escaped(segment));
    }
    return Constance::ProfilePictureUrlPrefix() + segments.join('/');
}

void WebsiteView::OpenWebPage(const QUrl& url) {
    _webView.Open({url});
}

void WebsiteView::OpenGameHistory() {
    OpenWebPage(Portal::LocalizedPageUrl(GameHistoryPath(UserIdentity::UserId, UserIdentity::Token)));
}

void WebsiteView::UpdateProfile() {
    OpenWebPage(OwnProfileUrl());
}

void WebsiteView::OpenAvatarChange() {
    _device.OpenUrl(OwnProfileUrl());
}

void WebsiteView::OpenRegistration() {
    OpenWebPage(Constance::PelloryRegister());
}

void WebsiteView::OpenPrivacyPolicy() {
    OpenWebPage(Settings::Current().MakerUrl + "/privacy-policy");
}

void WebsiteView::OpenTutorial() {
    OpenWebPage(Portal::LocalizedPageUrl("/tutorial_m"));
}

void WebsiteView::OpenJackpot() {
    OpenWebPage(Portal::LocalizedPageUrl("/jackpot_m"));
}

} // namespace Nimbra
