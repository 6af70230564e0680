/*
 * Builds the form posts and page addresses of the web portal from the current settings. Both posts
 * go through IHttp::PostForm with the caller's scope and callback, while OpenTutorial chains the
 * address helpers and hands the result to a web view.
 */
#include "framework/portal/Portal.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Settings.h"
#include "framework/packets/Constance.h"

namespace Nimbra::Portal {

HttpRequest Call(IHttp& http, Scope& owner, const QString& functionName, HttpForm fields, IHttp::TextCallback done,
                 FieldOrder order) {
    fields.emplace_back("secretKey", Settings::Current().PortalSecret);
    // The secret is already last here, so inserting at end() - 1 puts the name just before it, and
    // inserting at end() puts the name after it.
    fields.emplace(order == FieldOrder::SecretFirst ? fields.end() : fields.end() - 1, "functionName", functionName);
    return http.PostForm(owner, Constance::PelloryScriptEndpoint(), std::move(fields), std::move(done));
}

HttpRequest LookUpProfilePicture(IHttp& http, Scope& owner, const QString& userName, IHttp::TextCallback done) {
    return http.PostForm(owner, Constance::PelloryProfilePicture(),
                         {{"userName", userName}, {"functionName", "Profile"}}, std::move(done));
}

QUrl PageUrl(const QString& path) {
    return {Settings::Current().PortalUrl + path};
}

QUrl LocalizedPageUrl(const QString& path) {
    // The path needs its own leading slash, as only the one before the language is added.
    return PageUrl('/' + LanguageCode(Localization::Instance().CurrentLanguage()).toLower() + path);
}

void OpenTutorial(IWebView& webView, const QString& anchor) {
    const QUrl url = LocalizedPageUrl("/tutorial_c_m" + anchor);
    Log::Line(url.toDisplayString());
    webView.Open({.Url = url, .HasToolbar = true});
}

} // namespace Nimbra::Portal
