/*
 * Checks which address each portal call goes to and which form fields it sends, in order. The
 * calls are made on a fake HTTP client, whose last request is turned into one line of text. The
 * tutorial is opened through the driver's web view instead.
 */
#include "framework/portal/Portal.h"
#include "support/Driver.h"
#include "support/FakeSettings.h"

#include <gmock/gmock.h>

namespace Nimbra {
namespace {

TEST(Portal, SendsTheSecretToTheScriptEndpointOnly) {
    const Testing::FakeSettings site;
    Testing::FakeHttp http;
    Scope scope;
    const auto ignore = [](const std::optional<QString>&) {};
    const auto sent = [&] { return http.Last().Url() + " " + EncodeForm(http.Last().Form()); };

    Portal::Call(http, scope, "Login", {{"username", "ann"}}, ignore);
    EXPECT_EQ(sent(), "https://portal.test/script username=ann&secretKey=made-up-for-a-test&functionName=Login");
    // The caller's fields stay in front; FunctionFirst only swaps the two that Call adds.
    Portal::Call(http, scope, "check_password", {{"password", "x"}}, ignore, Portal::FieldOrder::FunctionFirst);
    EXPECT_EQ(sent(), "https://portal.test/script password=x&functionName=check_password&secretKey=made-up-for-a-test");
    // This goes to a different address, so the form must not contain the secret.
    Portal::LookUpProfilePicture(http, scope, "ann", ignore);
    EXPECT_EQ(sent(), "https://portal.test/GDZXC userName=ann&functionName=Profile");
}

TEST(Portal, OpensTheTutorialInThePlayersLanguage) {
    const Testing::FakeSettings site;
    Testing::Driver app([](SceneCatalogue&) {});
    Localization::Instance().SetLanguage(Language::TH);
    Portal::OpenTutorial(app.WebView, "#texas-content");
    // The language chosen above becomes the th in the path.
    EXPECT_EQ(app.WebView.Opened.at(0).Url, QUrl("https://portal.test/th/tutorial_c_m#texas-content"));
}

} // namespace
} // namespace Nimbra
