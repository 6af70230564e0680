/*
 * Exercises the game selection scene: the choice of server, the carousel of game cards and the
 * password in front of private poker. No login runs here, so the fixture writes the player's
 * identity into static state before the scene opens. Turn moves the carousel card by card, and
 * IsSelected reads which card is in front.
 */
#include "lobby/LobbyFixture.h"

namespace Nimbra::Testing {
namespace {

using testing::ElementsAre;
using testing::Key;

struct Selection : testing::Test {
    Selection() {
        UserIdentity::VendorId = "global";
        UserIdentity::Currency = "IDR";
        ServerSelection::showServerSelection = true;
        driver.Open(SceneNames::GameSelection);
    }
    bool IsSelected(const QString& game) const { return driver.Find("card" + game).Get("selected").toBool(); }
    void Turn(const QString& button, int times) {
        for (int turn = 0; turn < times; ++turn) {
            driver.Tap(button);
            // Lets the card finish moving, since a tap made during a move is not counted.
            driver.Pass(0.25s);
        }
    }

    FakeSettings settings;
    Driver driver{AddLobbyAndBlankTables};
};

TEST_F(Selection, TheCarouselMovesOneCardAtATimeAndComesRoundAfterSeventeen) {
    driver.Tap("idrServer");
    driver.Tap("buttonNext");
    driver.Tap("buttonNext");
    // Two quick taps moved just one card, as the second came while the first move was running.
    EXPECT_TRUE(IsSelected("CapsaPlayer"));
    driver.Pass(0.25s);
    // With the one move already made this makes 17, a full round back to Poker.
    Turn("buttonNext", 16);
    EXPECT_TRUE(IsSelected("Poker"));

    // A drag of 20 is still too short for a swipe; 21 to the right brings the previous card.
    driver.Drag("cardPoker", {20, 0});
    EXPECT_TRUE(IsSelected("Poker"));
    driver.Drag("cardPoker", {21, 0});
    EXPECT_TRUE(IsSelected("DominoPlayer"));
    EXPECT_EQ(driver.SceneName(), SceneNames::GameSelection) << "a swipe is not a tap";
}

TEST_F(Selection, PrivatePokerIsOfferedForRupiahOnlyAndBehindAPassword) {
    driver.Tap("usdServer");
    Turn("buttonPrevious", 5);
    EXPECT_TRUE(IsSelected("PokerDealer"));
    driver.Tap("backButton");
    driver.Tap("idrServer");
    // The same five steps that ended on PokerDealer for dollars now end on private poker, a card
    // the dollar carousel lacks.
    Turn("buttonPrevious", 5);
    driver.Tap("enterButton");
    driver.Screenshot("lobby/private-password");

    driver.Tap("ButtonCheckPassword");
    // An empty password brings up a dialog and sends no request.
    EXPECT_ANY_THROW(driver.Http.Last("check_password"));
    driver.Tap("dialogBox/okButton");
    driver.Type("passwordInputField", "open");
    driver.Tap("ButtonCheckPassword");
    // The order counts: functionName stands before secretKey here, the reverse of the login form.
    EXPECT_THAT(driver.Http.Last().Form(), ElementsAre(Key("password"), Key("functionName"), Key("secretKey")));
    driver.Http.Last().Reply("fail");
    EXPECT_EQ(driver.Text("dialogBox/messageText"), Tr("^incorrect_pass"));
    driver.Tap("dialogBox/okButton");
    // The typed password survives the refusal, so it can be sent again without retyping.
    driver.Tap("ButtonCheckPassword");
    driver.Http.Last().Reply("success");
    driver.UntilScene(SceneNames::Lobby);
    EXPECT_EQ(MainClient::SceneParams::GameType, GameType::PrivatePoker);
}

} // namespace
} // namespace Nimbra::Testing
