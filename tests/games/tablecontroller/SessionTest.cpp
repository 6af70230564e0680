// Polls, seats, absences and the ways a visit ends. Op codes are given as numbers, so that they are checked too.

#include "Rooms.h"
#include "engine/platform/Localization.h"
#include "framework/SharedState.h"
#include "framework/gameclient/GameClientEntry.h"
#include "support/FakeSettings.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"

#include <tuple>
#include <vector>

namespace Nimbra::Testing {
namespace {

namespace Packets = CommonSequencedPacket;
using Tarn::GameClient::GameClientEntry;
using testing::ElementsAre;

// Enter is used in place of Join because the room must stay without the player's name at first.
// Cards and a round that arrive in that state must neither show a hand nor mark the visit as one
// to reconnect to.
TEST(Session, ThePollsRunAndThePlayerIsSeatedOnceTheNameIsKnown) {
    CapsaDealerRoom table;
    table.Enter(SceneNames::Capsa, CapsaDealerRoom::Welcome());
    table.Push(10021, "0 1 2 3 4 5 6 7 8 9 10 11 12");
    table.Push(10025);
    EXPECT_FALSE(table.IsShown("CardCupboard") || GameClientEntry::reconnectable) << "no name holds no seat";
    table.Push(10036);

    // Seat 2 goes to Ann with 10,000 (2710) and the user id 77 (4D). The client does not yet know
    // that this is its own player, so the cover stays and seat 1 is still offered.
    table.Push(10017, Hex("00000002 00002710 00000000 00000000 00000000 00000000 0000004D 0000 0003 'Ann'"));
    table.Pass(2s);
    // The whole list is compared, so in these two seconds nothing but two pairs of polls may go
    // out. The first of a pair carries the id and the token, the second the id alone.
    EXPECT_THAT(table.SentOpCodes(), ElementsAre(20003, 20004, 20003, 20004));
    EXPECT_EQ(table.SentBytes(20003), Hex("00000007 0002 'tk'"));
    EXPECT_EQ(table.SentBytes(20004), Hex("00000007"));
    EXPECT_TRUE(table.IsShown("loadingBackground") && table.IsShown("seat1/seatButton"));

    // At Capsa 10007 brings the player's name. It is matched with the seat already held by Ann,
    // which lifts the cover and turns the view into a seated player's without a new seat message.
    table.Push(10007, "Ann");
    table.Step();
    EXPECT_EQ(table.Text("seat2/moneyText"), "10,000");
    EXPECT_TRUE(table.IsShown("standUpButton"));
    EXPECT_FALSE(table.IsShown("loadingBackground") || table.IsShown("seatButton") || table.IsShown("playNow"));
}

TEST(Session, ALossUnderTheCoverIsReportedAndLeadsToTheLobby) {
    CapsaDealerRoom table;
    table.Enter(SceneNames::Capsa, CapsaDealerRoom::Welcome());
    // The connection goes while the loading cover is still up. The 10041 that follows has a text
    // of its own, a multiple login, but must not replace the reason already shown.
    table.Cut();
    table.Step();
    table.Push(10041);
    EXPECT_EQ(table.Text("disconnectedDialog/messageText"), Tr("^disconnected_from_server"));
    table.Screenshot("family/disconnected");
    table.Tap("disconnectedDialog/okButton");
    EXPECT_EQ(table.SceneName(), SceneNames::Lobby);
}

TEST(Session, AWelcomeWithoutLimitsIsRefused) {
    CapsaDealerRoom table;
    // The limit "many" is not a number, so the table cannot be used. The two seconds would be
    // enough for the polls to start, and the empty list shows that they do not.
    table.Enter(SceneNames::Capsa, FamilyDriver::Welcome(GameType::CapsaDealer, {{"a", "1000"}, {"b", "many"}}));
    table.Pass(2s);
    EXPECT_EQ(table.Text("disconnectedDialog/messageText"), Tr("^table_unusable"));
    EXPECT_TRUE(table.Sent().empty());
}

/// The first reason stays, also when the server closes in the same breath.
template <class Room>
void ExpectEndings(const std::vector<std::pair<std::int16_t, QString>>& endings, const QString& exit) {
    // One room serves all the endings. Each turn joins anew, because the one before it has left
    // for the exit scene.
    Room table;
    for (const auto& [opCode, text] : endings) {
        table.Join();
        // The message and the dismissal both go out at the server's guest before the client takes
        // a step, so it meets them together. The word template is needed because the type of table
        // depends on Room; without it the < would be read as a comparison.
        table.template ServerTable<>().Guests().front()->Send(opCode);
        table.template ServerTable<>().Guests().front()->Dismiss();
        table.Step(3);
        EXPECT_EQ(table.Text("disconnectedDialog/messageText"), text);
        table.Tap("disconnectedDialog/okButton");
        EXPECT_EQ(table.SceneName(), exit);
    }
    // This ending shows no dialog to confirm and leads to the login, whatever exit the other
    // endings have.
    table.Join();
    table.Push(10004);
    EXPECT_EQ(table.SceneName(), SceneNames::Login);
}

TEST(Session, CapsaSaysWhyItEnded) {
    ExpectEndings<CapsaDealerRoom>({{10038, Tr("^server_maintenance")},
                                    {10039, Tr("^successfully_log_out")},
                                    {10040, Tr("^inactive_too_long")},
                                    {10041, Tr("^multiple_login")}},
                                   SceneNames::Lobby);
}

// The numbers are Big Two's own: 10041, a multiple login at Capsa, reports a departed player here,
// and 10042 is Capsa's notice of a shared address. The texts are fixed English, not translated
// keys. With 10000 the dialog falls back to the general text for a lost connection.
TEST(Session, BigTwoSaysWhyItEnded) {
    ExpectEndings<BigTwoRoom>({{10042, "Server Maintenance!"},
                               {10043, "You have successfully log out!"},
                               {10044, "Inactive For Too Long!"},
                               {10045, "Multiple Login Detected!"},
                               {10000, Tr("^disconnected_from_server")}},
                              SceneNames::Login);
}

TEST(Absence, TheCountdownsReplaceEachOtherAndAReservedSeatSitsOut) {
    CapsaDealerRoom table;
    table.Join();
    table.Seat(1, "Ann");
    table.Seat(2, "Bob");
    table.Push(10031, Hex("00000001"));
    table.Push(10031, Hex("00000002"));
    // The second notice for seat 1 starts its count again from 20, and ten whole seconds of the
    // 10.7 leave 10. Had the first count gone on, it would have run out by now, 21.2 seconds after
    // it began, as Bob's has.
    table.Pass(10.5s);
    table.Push(10031, Hex("00000001"));
    table.Pass(10.7s);
    EXPECT_EQ(table.Text("continuePlayText"), "Do you want to keep playing? (10)");
    EXPECT_EQ(table.Text("seat1/reservedText"), "Reserved 10");
    EXPECT_TRUE(table.IsShown("seat1/reservedText"));
    EXPECT_FALSE(table.IsShown("seat2/reservedText"));
    table.Screenshot("family/continue");

    // The answer is a bare op code. It does not end the absence by itself: the cards dealt next
    // show no hand for the player until the server releases seat 1 with 10034.
    table.Tap("continueButton");
    EXPECT_EQ(table.SentBytes(20010), QByteArray());
    table.Push(10021, "0 1 2 3 4 5 6 7 8 9 10 11 12");
    table.Push(10025);
    EXPECT_FALSE(table.IsShown("CardCupboard"));
    EXPECT_EQ(table.FindAllVisible("ClosedCard").size(), 13) << "only the dealer's";

    table.Push(10034, Hex("00000001"));
    EXPECT_FALSE(table.IsShown("seat1/reservedText"));
    table.Push(10025);
    EXPECT_TRUE(table.IsShown("CardCupboard"));
}

TEST(Absence, AReservedSeatCountsDownTwentySecondsAndThePromptWaitsAtZero) {
    CapsaDealerRoom table;
    table.Join();
    table.Seat(1, "Ann");
    table.Push(10031, Hex("00000001"));
    EXPECT_EQ(table.Text("continuePlayText"), "Do you want to keep playing? (20)");
    EXPECT_EQ(table.Text("seat1/reservedText"), "Reserved 20");
    // Half a second past the end both counts stand at 0. The seat's is taken away at 21 seconds,
    // so the further second below passes that point.
    table.Pass(20.5s);
    EXPECT_EQ(table.Text("continuePlayText"), "Do you want to keep playing? (0)");
    EXPECT_EQ(table.Text("seat1/reservedText"), "Reserved 0");
    EXPECT_TRUE(table.IsShown("seat1/reservedText"));
    table.Pass(1s);
    EXPECT_FALSE(table.IsShown("seat1/reservedText")) << "gone a second after 0";
    EXPECT_TRUE(table.IsShown("continuePlay")) << "the prompt waits for an answer";
}

TEST(Absence, LosingTheSeatInMidRoundShowsTheAwayDialogAlone) {
    CapsaDealerRoom table;
    table.Join();
    table.Seat(1, "Ann");
    // The round must be running before Ann's departure is reported. The second that follows gives
    // the dialogs for a lost connection time to appear, if they were going to.
    table.Push(10025);
    table.Push(10037, Hex("0003 'Ann'"));
    table.Pass(1s);
    EXPECT_FALSE(table.IsShown("reconnectingDialog") || table.IsShown("disconnectedDialog"));
    table.Tap("awayDisconnectedDialog/okButton");
    EXPECT_EQ(table.SceneName(), SceneNames::Lobby);
}

TEST(Absence, BigTwoClosesItsPromptAndKeepsTheDepartedPlayerAsAViewer) {
    BigTwoRoom table;
    table.Join();
    table.Seat(1, "Ann");
    table.Push(10039, Hex("00000001"));
    EXPECT_EQ(table.Text("seat1/reservedText"), "Reserved\n20");
    // Big Two sends 20012 where Capsa sends 20010, and the prompt closes on the tap. The seat's
    // count is removed by the server's 10037, which names the seat and its money; at Capsa that
    // number reports a departure.
    table.Tap("continueButton");
    EXPECT_EQ(table.CountSent(20012), 1);
    EXPECT_FALSE(table.IsShown("continuePlay"));
    table.Screenshot("family/reserved");
    table.Push(10037, Packets::IntDecimalPacket{1, 30'000});
    EXPECT_FALSE(table.IsShown("seat1/reservedText"));

    // Here no button is pressed: being seated again is enough to close the prompt.
    table.Push(10039, Hex("00000001"));
    table.Seat(1, "Ann");
    EXPECT_FALSE(table.IsShown("continuePlay"));

    table.Push(10039, Hex("00000001"));
    // The departure is answered with a request for seat 5, outside the table's four, and the
    // player stays in the room. The tap on seat 1 finds it on offer again.
    table.Push(10041, Hex("0003 'Ann'"));
    table.Pass(0.2s);
    EXPECT_EQ(table.LastSent(20010).Read<Packets::SeatDetailPacket>().seatNumber, 5);
    table.Tap("seat1/seatButton");
}

TEST(DealerSeat, TheOfferEndsFiveSecondsAfterTheFirstOrWithTheSeat) {
    CapsaDealerRoom table;
    table.Join();
    // The second offer comes at 3 seconds and does not extend the first: at 5.1 both are gone,
    // where a restarted count would have lasted until 8. The next offer, made after that end, has
    // its full time and can still be accepted after 4 seconds.
    table.Push(10023);
    table.Pass(3s);
    table.Push(10023);
    table.Pass(2.1s);
    EXPECT_FALSE(table.IsShown("offerAsDealerDialog"));

    table.Push(10023);
    table.Pass(4s);
    table.Tap("acceptButton");
    EXPECT_EQ(table.CountSent(20011), 1);
    EXPECT_FALSE(table.IsShown("offerAsDealerDialog"));
    table.Push(10023);
    // Seat 0 is the dealer's, so once Bob has it there is nothing left to offer.
    table.Seat(0, "Bob");
    EXPECT_FALSE(table.IsShown("offerAsDealerDialog"));

    // The op code that brings a quick seat's ticket carries this word when the player has been
    // queued. Confirming gives up the place at the table with seat 5 and leads to the lobby.
    table.Push(10018, "AddedIntoQueueList");
    table.Tap("DealerWaitingList/okButton");
    EXPECT_EQ(table.LastSent(20008).Read<Packets::SeatDetailPacket>().seatNumber, 5);
    EXPECT_EQ(table.SceneName(), SceneNames::Lobby);
}

TEST(Seats, APictureIsFetchedOnlyFromTheWebAndOnlyWhileItsOwnerSits) {
    const FakeSettings settings;
    CapsaDealerRoom table;
    table.Join();
    table.Seat(1, "Bob");
    EXPECT_EQ(table.Http.Last().Field("userName"), "Bob");
    // The first reply only holds the picture's address; the picture is a second request, which is
    // still waiting when Bob's seat passes to Cy and is then dropped.
    table.Http.Last().Reply("https://pictures.test/bob.png");
    const FakeHttpCall picture = table.Http.Last("bob.png");
    EXPECT_TRUE(picture.IsPending());

    table.Seat(1, "Cy");
    EXPECT_FALSE(picture.IsPending());
    // An address that is not on the web starts no request, so the last call is still the POST that
    // asked for Cy's picture.
    table.Http.Last().Reply("file:///etc/passwd");
    EXPECT_TRUE(table.Http.Last().IsPost());

    table.Seat(1, "Di");
    // Di leaves before the address is known, so the lookup itself is dropped too.
    table.Push(10037, Hex("0002 'Di'"));
    EXPECT_FALSE(table.Http.Last().IsPending());
}

/// The felt and the logo follow the server chosen in the lobby; a design chosen at the table closes the picker and is
/// not kept for the next visit.
TEST(Bar, TheFeltAndTheLogoAreTheServersAndAChosenDesignLastsOneVisit) {
    CapsaDealerRoom table;
    const auto sprite = [&](const char* name) { return table.Find(name).Get("name").toString(); };
    for (const auto& [server, expected] : {std::pair{"casual", "felts/teal logos/casual"},
                                           {"global", "felts/green logos/global"},
                                           {"usd", "felts/green logos/usd"}}) {
        SCOPED_TRACE(server);
        // The selection is shared by the whole program and must be set before the join, which
        // takes the felt and the logo from it. It is put back to "global" after the loop.
        MergedClient::ServerSelection::agentName.Set(server);
        table.Join(1000, server);
        EXPECT_EQ(sprite("background") + " " + sprite("logo"), expected);
        table.Tap("menuButton");
        table.Pass(0.3s);
        table.Tap("designButton");
        ASSERT_TRUE(table.IsShown("changeDesignObject"));
        table.Pass(0.3s);
        EXPECT_FALSE(table.IsShown("menu")) << "its line puts the menu away";
        // The purple felt chosen here is what the next turn's join has to replace with the
        // server's own.
        table.Tap("design4");
        EXPECT_FALSE(table.IsShown("changeDesignObject"));
        EXPECT_EQ(sprite("background"), "felts/purple");
    }
    MergedClient::ServerSelection::agentName.Set("global");
}

/// The round's countdown shows the timer's last two digits as its text, the digit pictures agreeing, and fades while
/// they read 00.
TEST(Bar, TheCountdownReadsTheTimersLastTwoDigits) {
    CapsaDealerRoom table;
    table.Join();
    const auto sprite = [&](const char* name) { return table.Find(name).Get("name").toString().remove("digits/"); };
    // The payload is one byte: 7B is 123 and reads 23, FF is 255 and reads 55, and 64 is 100,
    // which reads 00 and fades although time is left. The 09 after the last 00 shows that the
    // digits come back.
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"07", "07", true}, {"0C", "12", true},  {"7B", "23", true}, {"64", "00", false},
        {"FF", "55", true}, {"00", "00", false}, {"09", "09", true}};
    EXPECT_FALSE(table.IsShown("timerText")) << "nothing is timed before the first timer";
    for (const auto& [payload, digits, shown] : cases) {
        table.Push(10012, Hex(payload));
        EXPECT_EQ(table.Text("timerText"), digits) << payload;
        EXPECT_EQ(sprite("timerDigit1") + sprite("timerDigit0"), digits) << payload;
        EXPECT_EQ(table.IsShown("timerText"), shown) << payload;
        if (shown) {
            EXPECT_TRUE(table.Sees(digits)) << payload;
        }
    }
}

/// The menu opens below the top bar's left end with the tutorial and the designs, each line whole and in the player's
/// language, over nothing else of the bar.
TEST(Bar, TheMenuReadsInEveryLanguage) {
    for (const char* code : {"PT", "CN", "TH"}) {
        SCOPED_TRACE(code);
        CapsaDealerRoom table;
        Localization::Instance().SetLanguage(code);
        table.Join();
        table.Tap("menuButton");
        table.Pass(0.3s);
        ASSERT_TRUE(table.IsShown("menu"));
        // CanvasRect measures downwards, unlike OnCanvas, so a line under the bar has a top no
        // smaller than the bar's bottom.
        const QRectF bar = CanvasRect(*table.Find("topBar").Item());
        for (const auto& [line, key] : {std::pair{"tutorialButton", "^tutorial"}, {"designButton", "^table_design"}}) {
            ASSERT_TRUE(table.IsShown(line)) << line;
            const Node button = table.Find(line);
            EXPECT_EQ(button.Get("text").toString(), Tr(key)) << line;
            EXPECT_GE(CanvasRect(*button.Item()).top(), bar.bottom()) << line << " under the bar";
        }
        QStringList faults =
            QString::fromStdString(LayoutFaults(table, std::string(code) != "PT")).split(u'\n', Qt::SkipEmptyParts);
        // While it is open it lies over the table, and its shield takes a tap anywhere beside it: only what it holds
        // must be whole.
        faults.removeIf([](const QString& fault) {
            // The subject of a fault is what stands before the first " is ". Faults outside the
            // menu are dropped, and so are the shield's, which covers the table on purpose.
            const QString subject = fault.section(" is ", 0, 0);
            return !subject.contains("menu/") || subject.contains("menuShield");
        });
        EXPECT_EQ(faults.join(u'\n').toStdString(), "");
        table.Screenshot(QString("family/menu-%1").arg(code));
    }
    // The language outlives the room, so it is set back for the tests that follow.
    Localization::Instance().SetLanguage("EN");
}

TEST(Bar, ItsButtonsAndNoticesWork) {
    CapsaDealerRoom table;
    MergedClient::ServerSelection::agentName.Set("casual");
    table.Join(1000, "casual");
    // The join has already taken the felt and the logo, so the shared selection can be put back at
    // once without changing them.
    MergedClient::ServerSelection::agentName.Set("global");
    const auto sprite = [&](const char* name) { return table.Find(name).Get("name").toString(); };
    EXPECT_EQ(sprite("logo") + sprite("background"), "logos/casual"
                                                     "felts/teal");
    EXPECT_FALSE(table.IsShown("tableCommission"));
    // The tutorial and the designs open from the menu, which a tap beside it puts away.
    EXPECT_FALSE(table.IsShown("menu"));
    table.Tap("menuButton");
    // The state changes with the tap, while the menu itself needs the 0.3 seconds to come or go;
    // hence the waits before its visibility is checked.
    EXPECT_EQ(table.Find("menu").Get("state").toString(), "OnMenu");
    EXPECT_TRUE(table.Find("menuButton").Get("checked").toBool());
    table.Pass(0.3s);
    ASSERT_TRUE(table.IsShown("menu"));
    table.Screenshot("family/menu");
    table.TapAt("menuShield", 0.8, 0.8);
    EXPECT_EQ(table.Find("menu").Get("state").toString(), "OffMenu");
    table.Pass(0.3s);
    EXPECT_FALSE(table.IsShown("menu"));
    table.Tap("menuButton");
    table.Pass(0.3s);
    table.Tap("designButton");
    table.Screenshot("family/designs");
    table.Tap("design3");
    EXPECT_EQ(sprite("background"), "felts/red");

    table.Push(10012, Hex("7B"));
    EXPECT_EQ(sprite("timerDigit1") + sprite("timerDigit0"), "digits/2"
                                                             "digits/3");
    table.Tap("profileButton");
    EXPECT_TRUE(table.Sees("UserId : 7"));
    table.Screenshot("family/profile");
    table.Tap("menuButton");
    table.Pass(0.3s);
    table.Tap("tutorialButton");
    table.Pass(0.3s);
    EXPECT_FALSE(table.IsShown("menu"));
    EXPECT_TRUE(table.WebView.Opened.at(0).Url.toString().endsWith("/en/tutorial_c_m#bcapsa-content"));

    // The two buttons take each other's place. A hand is dealt after each tap, and a single sound
    // in all means that one deal was heard and the other was muted.
    for (const char* button : {"unmuteButton", "muteButton"}) {
        table.Tap(button);
        table.Push(10021, "0 1 2 3 4 5 6 7 8 9 10 11 12");
    }
    EXPECT_EQ(table.Audio.Played.size(), 1);

    table.Push(10042);
    table.Tap("sameIpDialog/okButton");
    table.Push(10043);
    EXPECT_EQ(table.Text("generalDialog/messageText"), Tr("^agent_no_money"));
}

} // namespace
} // namespace Nimbra::Testing
