/*
 * Drives the login scene with taps and typed text while the test plays the server, answering each
 * captured request by name. The fixture opens the scene, whose public address lookup has to be
 * answered before a login request goes out, so the tests call AnswerAddress early. A reply is one
 * line of fields parted by spaces. What it yields is read back from dialogs, the scene reached and
 * static state such as UserIdentity, Constance and ServerSelection.
 */
#include "engine/platform/Localization.h"
#include "lobby/LobbyFixture.h"
#include "lobby/pages/WebsiteView.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"

#include <QQuickItem>

namespace Nimbra::Testing {
namespace {

using testing::ElementsAre;
using testing::Key;

struct Login : testing::Test {
    // Constance is static and a successful login rewrites it, so it is reset before the scene
    // opens; otherwise one test's host would leak into the next.
    Login() {
        Constance::Reset();
        driver.Open(SceneNames::Login);
    }
    void AnswerAddress() { driver.Http.Last("ip.test").Reply("203.0.113.7"); }
    // Needs the address answered first: until then the tap sends no request, and Last throws when
    // it finds none.
    void Try(const QString& button, const QString& function, const QString& reply) {
        driver.Tap(button);
        driver.Http.Last(function).Reply(reply);
    }

    // Declared before the driver, so the settings are in place when the driver is built and
    // outlive it.
    FakeSettings settings;
    Driver driver{AddLobbyAndBlankTables};
};

TEST_F(Login, WaitsForThePublicAddressAndThenStoresTheReply) {
    driver.Type("usernameInputField", "ann");
    driver.Tap("SubmitButton");
    // The press is held back while the address is unknown, so there is no Login request to find
    // yet.
    EXPECT_ANY_THROW(driver.Http.Last("Login"));
    AnswerAddress();
    driver.Step();
    // ElementsAre checks the order of the form's fields as well as their presence.
    EXPECT_THAT(driver.Http.Last("Login").Form(), ElementsAre(Key("username"), Key("password"), Key("ipaddress"),
                                                              Key("device"), Key("secretKey"), Key("functionName")));

    // The balance is above the 32-bit range and has a fraction: 5000000000.75 must show as
    // 5,000,000,000. The host and the 0 near the end become Constance::Ip and Secure.
    driver.Http.Last("Login").Reply("success 7 global P7 tok 5000000000.75 ann a.png USD other.test 0 ");
    driver.UntilScene(SceneNames::GameSelection);
    EXPECT_EQ(driver.Text("money"), "5,000,000,000");
    EXPECT_EQ(Constance::Ip, "other.test");
    EXPECT_FALSE(Constance::Secure);
    EXPECT_TRUE(driver.IsShown("usdServer"));
    EXPECT_FALSE(driver.IsShown("idrServer"));
}

TEST_F(Login, EveryRefusalEndsInADialogThatFreesTheButton) {
    AnswerAddress();
    // A marker value: the malformed success replies below carry a token of their own, which must
    // not replace it.
    UserIdentity::Token = "before";
    // Matching is case-sensitive, so "Failed" counts as an unknown reply. The last three start
    // with success but are cut short, have an id that is no number, or have a balance that is no
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {"failed", "^incorrect_username_pass"},
        {"suspended", "^account_suspended"},
        {"maintenance", "^undergoing_maintenance"},
        {"Failed", "^failed_connect_server"},
        {"success 7 global P7 tok", "^failed_connect_server"},
        {"success x v p t 1 n a IDR h 0", "^failed_connect_server"},
        {"success 7 v p t lots n a IDR h 0", "^failed_connect_server"}};
    for (const auto& [reply, key] : cases) {
        Try("SubmitButton", "Login", reply);
        EXPECT_EQ(driver.Text("dialogBox/messageText"), Tr(key)) << reply;
        // Closing the dialog lets the next turn press the same button again.
        driver.Tap("dialogBox/okButton");
    }
    Try("GuestLoginButton", "GuestLogin", "failed");
    // Written out instead of looked up with Tr, so the wording itself is pinned too.
    EXPECT_EQ(driver.Text("dialogBox/messageText"), "用户名或密码错误");
    EXPECT_EQ(UserIdentity::Token, "before");
}

TEST_F(Login, AFailedAddressLookupIsToldAndTriedAgainAtTheNextPress) {
    driver.Tap("GuestLoginButton");
    driver.Http.Last("ip.test").Fail();
    driver.UntilShown("dialogBox");
    driver.Tap("dialogBox/okButton");
    driver.Tap("GuestLoginButton");
    // This answers the second lookup, begun by the second press after the first one failed.
    AnswerAddress();
    driver.Step();
    EXPECT_EQ(driver.Http.Last("GuestLogin").Field("ipaddress"), "203.0.113.7");
}

TEST_F(Login, AnEmptyOrUnsafeHostLeavesTheMasterWhereItIs) {
    // With the empty host the reply has two spaces in a row, so fields must be counted by position
    // and empty ones kept. The other two hosts carry a path and a user part.
    for (const QString host : {"", "evil.test/x", "a@evil.test"}) {
        driver.Open(SceneNames::Login);
        AnswerAddress();
        Try("GuestLoginButton", "GuestLogin", "success 7 global P7 tok 1 NUL a.png IDR " + host + " 1");
        EXPECT_EQ(Constance::Ip, "master.test");
        // The reply says global, yet a guest ends up on the casual server.
        EXPECT_EQ(ServerSelection::agentName.Get(), "casual");
    }
}

TEST_F(Login, APlayerWithoutANameIsNeverTrappedAndAPartnersBalanceIsFetchedAgain) {
    AnswerAddress();
    // NUL stands where the name would be, which leads to the name form instead of the game
    // selection. The host after IDR is empty.
    Try("SubmitButton", "Login", "success 7 MERIVANE P7 tok 10 NUL a.png IDR  ");
    driver.Http.Last("api_getBalance").Reply("failed");
    // Long enough for the failed balance request to be sent again.
    driver.Pass(1.1s);
    driver.Http.Last("api_getBalance").Reply("success 12.75");
    // The fetched 12.75 replaces the 10 from the login, without its fraction.
    EXPECT_EQ(UserIdentity::Money, 12);

    driver.Type("fakeUsernameInputField", "Mei Lin");
    driver.Screenshot("lobby/create-name");
    // "taken" has its own message and other unknown words get the general one; after either, the
    // form can be sent again.
    for (const auto& [reply, key] : {std::pair{"taken", "^username_taken"}, {"?", "^failed_connect_server"}}) {
        Try("submitCreateUsername", "CreateFakeUsername", reply);
        EXPECT_EQ(driver.Text("dialogBox/messageText"), Tr(key));
        driver.Tap("dialogBox/okButton");
    }
    Try("submitCreateUsername", "CreateFakeUsername", "success");
    EXPECT_EQ(driver.Http.Last("CreateFakeUsername").Field("fakeUsername"), "Mei Lin");
    driver.UntilScene(SceneNames::GameSelection);
    // The space goes to the portal as typed but is gone from the name on display.
    EXPECT_EQ(driver.Text("username"), "MeiLin");
}

TEST_F(Login, AForgottenPasswordNeedsAnAddressAndShowsThePortalsAnswerAsPlainText) {
    driver.Tap("forgetPassword");
    driver.Screenshot("lobby/forgot-password");
    driver.Tap("submitForgotPasswordButton");
    EXPECT_TRUE(driver.Sees("Please enter your email"));
    driver.Tap("dialogBox/okButton");
    driver.Type("emailInputField", " ");
    Try("submitForgotPasswordButton", "ForgetPassword", "<img src='http://evil.test/'>");
    EXPECT_EQ(driver.Text("dialogBox/messageText"), "<img src='http://evil.test/'>");
    // In Qt Quick 0 is PlainText; a rich format would treat the reply as markup and could load the
    // image.
    EXPECT_EQ(driver.Find("dialogBox/messageText").Get("textFormat").toInt(), 0);
}

/// The sign-in and its forgotten password read at every size, in the languages whose texts run longest: nothing
/// covered, cut off, under 20 units or left in English, and the version stands inside the panel's column, clear of
/// the privacy link beside it.
TEST_F(Login, TheSignInReadsAtEverySizeInEveryLanguage) {
    // The version's words are the system's own.
    const QString version = driver.Text("versionText");
    ASSERT_FALSE(version.isEmpty());
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        // Portuguese is checked for layout only; Chinese and Thai are also searched for leftover
        // English.
        const bool checksEnglish = language != Language::PT;
        for (const QString page : {"loginPage", "forgotPasswordPage"}) {
            // The order of the pages matters: the second is opened from the first and stays open
            // during the resizing, until backToLoginButton returns to the first for the next
            // language.
            if (page == "forgotPasswordPage")
                driver.Tap("forgetPassword");
            EXPECT_EQ(LayoutFaults(driver, checksEnglish, {version}), "") << page.toStdString();
        }
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            driver.Resize(screen);
            // The panel is the parent of loginPage. CanvasRect gives all three boxes in the same
            // coordinates, so they can be compared.
            const QRectF panel = CanvasRect(*driver.Find("loginPage").Item()->parentItem());
            const QRectF versionBox = CanvasRect(*driver.Find("versionText").Item());
            const QRectF privacy = CanvasRect(*driver.Find("privacyButton").Item());
            EXPECT_GE(versionBox.left(), panel.left()) << screen.width();
            EXPECT_LE(versionBox.right(), panel.right()) << screen.width();
            EXPECT_FALSE(versionBox.intersects(privacy)) << screen.width();
        }
        // Back to the first size, so that the screenshot and the next language's checks do not run
        // at 1024 by 768.
        driver.Resize({1280, 720});
        driver.Tap("backToLoginButton");
        driver.Screenshot("lobby/login-" + LanguageCode(language));
    }
    // The language lives in a singleton and would otherwise stay Thai for later tests.
    Localization::Instance().SetLanguage(Language::EN);
}

TEST_F(Login, EscapeQuits) {
    Scope scope;
    bool hasQuit = false;
    driver.GetPlatform().Scenes.OnAppQuit.Subscribe(scope, [&] { hasQuit = true; });
    driver.PressKey(Qt::Key_Escape);
    EXPECT_TRUE(hasQuit);
}

TEST_F(Login, ThePortalsWordsCannotChangeAnAddress) {
    // The parent steps are dropped, the folder x stays, and the space and question mark are
    // escaped so that they remain part of the file name.
    EXPECT_EQ(AvatarUrl("../../x/a b?.png"), "https://portal.test/avatar/x/a%20b%3F.png");
    // Unescaped, the & would start a second parameter and the # would cut off the rest as a
    // fragment.
    EXPECT_EQ(GameHistoryPath(7, "a&admin=1#"), "/gamehistory_m?userId=7&token=a%26admin%3D1%23");
}

} // namespace
} // namespace Nimbra::Testing
