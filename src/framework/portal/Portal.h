#pragma once

#include "engine/platform/Http.h"
#include "engine/platform/WebView.h"

/// The site's web portal: its functions and the addresses of its pages.
namespace Nimbra::Portal {

/// The order of the two fields that end every form. Only "check_password" sends its name first.
enum class FieldOrder { SecretFirst, FunctionFirst };

/// Posts `fields`, followed by "secretKey" and "functionName", to the script endpoint.
HttpRequest Call(IHttp& http, Scope& owner, const QString& functionName, HttpForm fields, IHttp::TextCallback done,
                 FieldOrder order = FieldOrder::SecretFirst);

/// Asks for the address of a player's profile picture. No secret goes with it.
HttpRequest LookUpProfilePicture(IHttp& http, Scope& owner, const QString& userName, IHttp::TextCallback done);

/// The portal's base address followed by `path`, in which outside values must already be percent-encoded.
QUrl PageUrl(const QString& path);

/// The same below the current language: "/jackpot_m" gives ".../en/jackpot_m".
QUrl LocalizedPageUrl(const QString& path);

/// Shows the rules of one game, by their anchor on the tutorial page, such as "#texas-content".
void OpenTutorial(IWebView& webView, const QString& anchor);

} // namespace Nimbra::Portal
