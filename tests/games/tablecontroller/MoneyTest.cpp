// The money dialogs. Op codes are given as numbers and payloads as bytes, so that they are checked too.

#include "Rooms.h"
#include "framework/gameclient/Contracts.h"
#include "framework/packets/Constance.h"

namespace Nimbra::Testing {
namespace {

namespace Packets = CommonSequencedPacket;

// Return commits the text, and only then is the corrected amount read back. The result comes from
// the field itself, which at the Capsa table has no separators ("5000") where amountText has them
// ("5,000").
QString Typed(Driver& table, const QString& dialog, const QString& text) {
    table.Type(dialog + "/amountField", text);
    table.PressKey(Qt::Key_Return);
    return table.Text(dialog + "/amountField");
}

// The wallet of 50,500 lies between the two needs: seat 0, the dealer's, asks for 90,000 and is
// refused, while seat 1 asks for 5,000 and opens the dialog at that amount.
TEST(SitIn, AChosenSeatNeedsItsMinimumAndSendsTheAmountShown) {
    CapsaDealerRoom table;
    table.Join(50'500);
    table.Tap("seat0/seatButton");
    table.Tap("notEnoughChips/okButton");
    table.Tap("seat1/seatButton");
    EXPECT_EQ(table.Text("sitInPanel/amountText"), "5,000");
    EXPECT_FALSE(table.IsShown("sitAsDealerToggle"));

    // The rows share one dialog, so their order counts: "abc" and the empty text give 12345
    // because that was the last good amount. Too little is raised to 5,000, too much falls to the
    // wallet's 50,500, and a fraction is cut off. The last row leaves 7,250 for the steps below.
    for (const auto& [typed, corrected] : {std::pair{"1,000", "5000"},
                                           {"12345", "12345"},
                                           {"abc", "12345"},
                                           {"", "12345"},
                                           {"99999999999", "50500"},
                                           {"-7", "5000"},
                                           {"7,250.9", "7250"}})
        EXPECT_EQ(Typed(table, "sitInPanel", typed), corrected) << typed;
    // One step up from 7,250 lands on the round 8,000, not on 8,250; that is 1F40 in the bytes.
    // Before it goes the seat, after it the user's id 7, then the token and the name, with two
    // bytes of length before each text.
    table.Tap("sitInPanel/buttonIncrease");
    table.Tap("sitInPanel/confirmButton");
    EXPECT_EQ(table.SentBytes(20008),
              Hex("00000001 00001F40 00000000 00000000 00000000 00000000 00000007 0002 'tk' 0003 'Ann'"));

    table.Push(10016, "^seat_not_free");
    EXPECT_TRUE(table.Sees("This seat is no longer free."));
}

TEST(SitIn, AUsdWalletCanBeBroughtWholeAndAHugeOneIsCapped) {
    BigTwoRoom table;
    table.Join("32345.67"_m, "usd");
    table.Tap("seat2/seatButton");
    table.Slide("sitInPanel/slider", 1);
    EXPECT_EQ(table.Text("sitInPanel/amountField"), "32,345.67");
    table.Screenshot("family/sit-in-usd");
    // The step up stops at the wallet instead of passing it, so the cents lost by the step down
    // come back and exactly 32,345.67 is sent.
    table.Tap("sitInPanel/buttonDecrease");
    EXPECT_EQ(table.Text("sitInPanel/amountText"), "32,330.00");
    table.Tap("sitInPanel/buttonIncrease");
    table.Tap("sitInPanel/confirmButton");
    EXPECT_EQ(table.LastSent(20010).Read<Packets::SeatDetailPacket>().sitInMoney, "32345.67"_m);

    // Big Two takes its balance from 10007, where Capsa uses 10006. This one is more than 32 bits
    // hold. It would cover the 600,000,000 typed below, so it is the fixed cap that lowers the
    // amount to 500,000,000.
    table.Push(10007, Decimal(6'000'000'000));
    EXPECT_EQ(table.Text("wallet/moneyText"), "6,000,000,000.00");
    table.Tap("seat2/seatButton");
    EXPECT_EQ(Typed(table, "sitInPanel", "600000000"), "500,000,000.00");
    table.Tap("sitInPanel/closeButton");

    table.Push(10007, Decimal(5));
    table.Tap("seat2/seatButton");
    EXPECT_TRUE(table.IsShown("sitInPanel")) << "Big Two leaves the refusal to the server";
}

TEST(SitIn, AQuickSeatNeverAsksBelowItsMinimumAndFollowsTheAnswer) {
    CapsaDealerRoom table;
    table.Join(100'000);
    table.Tap("Button_PlayNowDropdown");
    table.Tap("playNowRow");
    table.Tap("sitAsDealerToggle");
    EXPECT_EQ(table.Text("sitInPanel/amountText"), "90,000");
    table.Tap("sitInPanel/confirmButton");
    EXPECT_EQ(table.SentBytes(20009), Hex("0006 'global' 00015F90 00000000 00000000 00000000 00000003 01 00"));

    // The list is still open, so its row can be tapped at once. The dealer's choice is not carried
    // over: the flag after the setting's 3 was 01 and is now 00. A step up and one down come to
    // rest on 2,500 (9C4), the row's minimum.
    table.Tap("playNowRow");
    table.Tap("sitInPanel/buttonIncrease");
    table.Tap("sitInPanel/buttonDecrease");
    table.Tap("sitInPanel/confirmButton");
    EXPECT_EQ(table.SentBytes(20009), Hex("0006 'global' 000009C4 00000000 00000000 00000000 00000003 00 00"));

    // Cleared by hand, so that finding it true after "Full" shows that the refusal itself made the
    // player a viewer again.
    Constance::isViewer = false;
    table.Push(10015, "Full");
    EXPECT_TRUE(Constance::isViewer);
    table.Tap("generalDialog/okButton");

    // A quick seat can also be answered with a ticket, which becomes the uid of the room to join.
    // The welcome there ends the viewing, and the ticket must stay out of the log.
    const QString ticket = table.IssueTicket();
    table.Push(10018, ticket);
    table.UntilWelcomed();
    EXPECT_EQ(Tarn::GameClient::UidFromLobby::JoiningRoomUid, ticket);
    EXPECT_FALSE(Constance::isViewer);
    EXPECT_FALSE(table.Logged(ticket));
}

TEST(SitIn, PlayNowIsGuardedByTheFlagsOfItsKindOfRoom) {
    CapsaDealerRoom table;
    table.Join();
    Constance::capsaDealerPlayable = 0;
    table.Tap("Button_PlayNowDropdown");
    table.Tap("underPromotionDialog/okButton");
    // The playable flag is still 0 here, so this also shows that a closed game takes precedence
    // over one under promotion.
    Constance::capsaDealerClosed = 1;
    table.Tap("Button_PlayNowDropdown");
    EXPECT_TRUE(table.IsShown("gameClosedDialog"));
    EXPECT_FALSE(table.IsShown("playNowRow"));
}

/// The play-now list, at Capsa's copy and at Big Two's, which is the framework's: a row for each quick-seat setting
/// with its texts, in the server's order, and the heading's row above them; a second tap takes the rows away and a
/// third builds them again. Choosing a row opens the sit-in dialog for its setting over the list, which stays open.
TEST(SitIn, ThePlayNowListHoldsARowPerSettingAndStaysOpenUnderTheDialog) {
    const auto check = [](FamilyDriver& table, const QString& scene, JoinedGameServerPacket welcome) {
        welcome.QuickSeatSettings = {{3, 2500, 0, 90'000, {"2,500", "25"}},
                                     {4, 5000, 0, 90'000, {"5,000", "50"}},
                                     {5, 10'000, 0, 90'000, {"10,000", "100"}}};
        table.FamilyDriver::Join(scene, welcome);
        // Two taps a turn leave the list closed at the end of each, so the tap after the loop
        // opens it again.
        for (int opening = 0; opening < 2; ++opening) {
            table.Tap("Button_PlayNowDropdown");
            const std::vector<Node> rows = table.FindAllVisible("playNowRow");
            ASSERT_EQ(rows.size(), 3);
            QStringList texts;
            for (const Node& row : rows) {
                for (const Node& part : row.Children()) {
                    if (part.IsVisible() && !part.Get("text").toString().isEmpty())
                        texts.append(part.Get("text").toString());
                }
                // OnCanvas measures upwards, so a row further down has the smaller top. Each row
                // is compared with the last one, and the 1 taken off lets that one pass against
                // itself.
                EXPECT_GT(OnCanvas(row).top(), OnCanvas(rows.back()).top() - 1) << "in the server's order, downwards";
            }
            EXPECT_EQ(texts.join(u' '), "2,500 25 5,000 50 10,000 100");
            EXPECT_GE(OnCanvas(table.Find("Image_DropdownList")).height(), 4 * OnCanvas(rows[0]).height());
            table.Tap("Button_PlayNowDropdown");
            EXPECT_FALSE(table.IsShown("Image_DropdownList"));
            EXPECT_TRUE(table.Find("dropdownRows").Children().empty()) << "the rows are taken away";
        }
        table.Tap("Button_PlayNowDropdown");
        table.Tap("playNowRow[1]");
        EXPECT_TRUE(table.IsShown("sitInPanel"));
        EXPECT_TRUE(table.IsShown("Image_DropdownList"));
        EXPECT_EQ(table.Text("minimumBuyInAmountText"), "5,000");
        table.Screenshot("family/play-now-" + scene);
    };
    {
        // The inner block ends this room, and its server with it, before Big Two's is made.
        CapsaDealerRoom capsa;
        check(capsa, SceneNames::Capsa, CapsaDealerRoom::Welcome());
    }
    BigTwoRoom bigTwo;
    check(bigTwo, SceneNames::BigTwo, BigTwoRoom::Welcome());
}

/// The list left open behind the sit-in dialog of a seat's own Sit goes once that seat is the player's: standing up
/// later brings back the play-now button alone, at Capsa's copy and at Big Two's.
TEST(SitIn, ASeatTakenClosesThePlayNowListLeftOpen) {
    const auto check = [](FamilyDriver& table, const QString& scene, const JoinedGameServerPacket& welcome) {
        table.FamilyDriver::Join(scene, welcome);
        table.Tap("Button_PlayNowDropdown");
        table.Tap("seat2/seatButton");
        ASSERT_TRUE(table.IsShown("sitInPanel") && table.IsShown("Image_DropdownList"));
        table.Tap("sitInPanel/confirmButton");
        table.Seat(2, "Ann");
        table.Pass(1s);
        ASSERT_TRUE(table.IsShown("standUpButton"));
        table.Tap("standUpButton");
        table.Seat(2, "");
        table.Pass(1s);
        EXPECT_TRUE(table.IsShown("Button_PlayNowDropdown"));
        EXPECT_FALSE(table.IsShown("Image_DropdownList") || table.IsShown("playNowRow"));
        table.Tap("Button_PlayNowDropdown");
        // The default welcome has a single setting. Had the list stayed open, this tap would have
        // closed it; had old rows been left behind, there would be two.
        EXPECT_EQ(table.FindAllVisible("playNowRow").size(), 1) << "one tap opens it again, with its row once";
    };
    {
        CapsaDealerRoom capsa;
        check(capsa, SceneNames::Capsa, CapsaDealerRoom::Welcome());
    }
    BigTwoRoom bigTwo;
    check(bigTwo, SceneNames::BigTwo, BigTwoRoom::Welcome());
}

// Ann holds 1,234 of the 5,000 her seat needs, so 3,766 is missing. A wallet of 3,765 is one short
// and only the reserved count appears; 3,766 (EB6) is enough and is asked for exactly. With 60,000
// in the wallet the same shortfall is rounded up to 4,000.
TEST(BuyBack, AsksForTheShortfallInWholeStepsIfTheWalletCoversIt) {
    CapsaDealerRoom table;
    table.Join(3765);
    table.Seat(1, "Ann", 1234);
    table.Push(10032, Hex("00000001"));
    EXPECT_FALSE(table.IsShown("buyInPanel"));
    EXPECT_EQ(table.Text("seat1/reservedText"), "Reserved 20");

    // The slider's minimum, 4,000, is above this wallet.
    table.Push(10006, Decimal(3766));
    table.Push(10032, Hex("00000001"));
    table.Tap("buyInPanel/confirmButton");
    EXPECT_EQ(table.SentBytes(20005), Hex("00000007 00000001 00000EB6 00000000 00000000 00000000"));

    table.Push(10006, Decimal(60'000));
    table.Push(10032, Hex("00000001"));
    EXPECT_EQ(table.Text("buyInPanel/amountText"), "4,000");
    // Giving up is sent as a seat request for 5, which is none of the table's seats 0 to 3, with
    // no money and an empty token.
    table.Tap("giveUpButton");
    EXPECT_FALSE(table.IsShown("buyInPanel"));
    EXPECT_EQ(table.SentBytes(20008),
              Hex("00000005 00000000 00000000 00000000 00000000 00000000 00000007 0000 0003 'Ann'"));

    table.Seat(1, "");
    table.Seat(2, "Ann");
    table.Push(10024, Hex("01"));
    EXPECT_TRUE(table.IsShown("bettingPanel")) << "a new seat ends the absence";
}

TEST(TopUp, IsOfferedBetweenRoundsAndNeverKeepsAStaleAmount) {
    CapsaDealerRoom table;
    table.Join();
    EXPECT_FALSE(table.IsShown("topUpButton"));
    table.Seat(0, "Ann", 90'000);
    table.Tap("topUpButton");
    EXPECT_EQ(table.Text("topUpPanel/amountText"), "5,000");
    // This amount is left unconfirmed. The wallet then drops to 100,000, and the dialog opened
    // again must send no more than that, although 800,000 was typed before.
    Typed(table, "topUpPanel", "800000");
    table.Screenshot("family/top-up");
    table.Tap("topUpPanel/closeButton");

    table.Push(10006, Decimal(100'000));
    table.Tap("topUpButton");
    table.Tap("topUpPanel/confirmButton");
    EXPECT_EQ(table.LastSent(20005).Read<Packets::BuyInPacket>().buyInAmount, 100'000);

    // The seat number decides: seat 1 is not the player's and shows nothing, seat 0 is and does.
    table.Push(10033, Hex("00000001"));
    EXPECT_FALSE(table.IsShown("tooMuchMoneyDialog"));
    table.Push(10033, Hex("00000000"));
    table.Tap("tooMuchMoneyDialog/okButton");

    table.Tap("topUpButton");
    table.Push(10025);
    EXPECT_FALSE(table.IsShown("topUpPanel") || table.IsShown("topUpButton") || table.IsShown("standUpButton") ||
                 table.IsShown("toLobbyButton"));
}

} // namespace
} // namespace Nimbra::Testing
