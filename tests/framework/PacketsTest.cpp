/*
 * Holds each packet against the exact bytes it has on the wire, then checks the code that reads
 * flags and room properties out of such data. ExpectLayout takes a packet and its layout, in which
 * hex digits are bytes and quoted text stands for its own characters. Numbers go high byte first,
 * strings after a two-byte length, lists after a four-byte count. Where neighbouring fields share
 * a type, they mostly get different values, so that a swap changes the bytes.
 */
#include "framework/packets/AdminPackets.h"
#include "framework/packets/AdminRobotPackets.h"
#include "framework/packets/BookkeepingPackets.h"
#include "framework/packets/CommonSequencedPacket.h"
#include "framework/packets/Constance.h"
#include "framework/packets/GameServerPackets.h"
#include "framework/packets/JackpotPackets.h"
#include "framework/packets/OpCodes.h"
#include "framework/packets/ReservedCodes.h"
#include "framework/packets/RoomPackets.h"
#include "support/Layout.h"

#include <gtest/gtest.h>

// The stand-in site shares these packets, so only literal bytes can show a wrong layout.

namespace Nimbra {
namespace {

using Testing::ExpectLayout;
using Testing::Hex;

// The decimal 5 takes sixteen bytes: three words of the integer, lowest first, then a word that
// holds the scale, here 0.
const std::string Five = " 00000005 00000000 00000000 00000000 ";
// 12.50 keeps both decimals: the integer 1250 is 04E2 in hex, and the last word holds the scale 2.
const std::string TwelveFifty = " 000004E2 00000000 00000000 00020000 ";

TEST(Packets, OfTheMaster) {
    ExpectLayout(IdentifyToMasterPacket{.PlayerId = "p", .VendorId = "v", .Token = "t", .IpAddress = "i"},
                 "0001 'p' 0001 'v' 0001 't' 0001 'i'");
    // A field left out of the initialiser still takes its place in the bytes, as the closing 0000
    // shows.
    ExpectLayout(IdentifiedByMasterPacket{.UserId = 7, .UserName = "n", .ProfilePictureUrl = "u"},
                 "00000007 0001 'n' 0001 'u' 0000");
    // The width of a game type depends on the packet: Ceme fills four bytes here, while BigTwo
    // below is the single byte 06.
    ExpectLayout(LobbyRetrieveRoomListPacket{GameType::Ceme, "usd"}, "00000007 0003 'usd'");
    ExpectLayout(RequestQuickSeatPacket{.AgentName = "usd",
                                        .GameType = GameType::BigTwo,
                                        .RoomSettingId = 2,
                                        .SitInAmount = "12.50"_m,
                                        .FastRoom = true},
                 "0003 'usd' 06 00000002" + TwelveFifty + "00 01");
    ExpectLayout(WaitingListJoin{9, GameType::PokerDealer}, "00000009 00000011");
    ExpectLayout(WaitingListJoinSuccess{"t", GameType::CapsaDealer}, "0001 't' 00000004");
    ExpectLayout(WaitingListPacket{{{3, "a", 5}}}, "00000001 00000003 0001 'a'" + Five);
    // 50'000 is C350 in hex, which fits two bytes only when they are read as unsigned.
    ExpectLayout(GameServerAddressPacket{"h", 50'000}, "0001 'h' C350");
    // The string properties are preceded by their size in bytes and then their count: 0000000A is
    // 10, made of 4 for the count and 3 each for "c" and "9". The currency rates have the count
    // alone.
    ExpectLayout(GameServerInformationPacket{.ServerProcessId = 1,
                                             .GameType = GameType::SuperTen,
                                             .SettingId = 2,
                                             .SettingName = "s",
                                             .AgentName = "a",
                                             .RoomName = "r",
                                             .SeatCount = 8,
                                             .SittingPlayerCount = 3,
                                             .ExtraProperties = {{"c", "9"}},
                                             .RoomRank = 4,
                                             .FastRoom = true,
                                             .RobotMaxSitAmount = 6,
                                             .CurrencyRate = {{"IDR", 5}}},
                 "00000001 0E 00000002 0001 's' 0001 'a' 0001 'r' 08 03 0000000A 00000001 0001 'c' 0001 '9'"
                 "00000004 01 00000006 00000001 0003 'IDR'" +
                     Five);
}

TEST(Packets, TheWelcomeCarriesASeatAndARankOnlyWhereTheyApply) {
    // The packet is built from a player's information and then completed with the room's. Its
    // bytes are put together below from the three parts that stay the same, with the seat, game
    // type and rank placed between and after them.
    JoinedGameServerPacket joined{{.Name = "n",
                                   .DatabaseUserId = 1,
                                   .DatabaseToken = "t",
                                   .WalletType = 2,
                                   .CurrencyCode = "c",
                                   .ProfilePictureUrl = "p",
                                   .TakingSeat = 3,
                                   .SitInAmount = 5,
                                   .AgentID = "a",
                                   .QuickSeatSettings = {{4, 5, 6, 7, {"x"}}},
                                   .WebUser = true}};
    joined.AgentName = "g";
    joined.RoomName = "r";
    joined.PeerId = 8;
    joined.RoomExtraProperties = {{"a", "1"}};
    joined.SeatCount = 9;
    joined.ReconnectionToken = "k";
    joined.PokerRoomRank = PokerGame::RoomRank::Gold;
    const std::string player = "0001 'n' 00000001 0001 't' 00000002 0001 'c' 0001 'p'";
    // Agent id, then one quick seat setting: its game type as one byte, three eight-byte numbers
    // and a list of strings. The closing 01 is WebUser.
    const std::string settings =
        "0001 'a' 00000001 04 0000000000000005 0000000000000006 0000000000000007 00000001 0001 'x' 01";
    // The pair 00000004 00000000 is a second set of properties, left empty: four bytes long, which
    // hold a count of 0.
    const std::string room =
        "0001 'g' 0001 'r' 00000008 0000000A 00000001 0001 'a' 0001 '1' 00000004 00000000 09 0001 'k'";

    joined.GameType = GameType::PrivatePoker;
    // TakingSeat and SitInAmount are set, yet the flag 00 stands alone because sitting in is not
    // allowed. A private poker room also ends without a rank, though one is set.
    ExpectLayout(joined, player + "00" + settings + "00000010" + room);

    joined.GameType = GameType::OmahaPoker;
    joined.AllowSitIn = true;
    // Now 01 is followed by seat 3 and the sum 5, and the Omaha room ends with its rank, Gold, as
    // 3.
    ExpectLayout(joined, player + "01 00000003" + Five + settings + "0000000A" + room + "00000003");

    // A game type of 256 is read as Poker, and the rank behind the room is still picked up. The
    // reader must therefore settle the game before it decides whether a rank follows.
    const auto wide = FromBytes<JoinedGameServerPacket>(Hex(player + "00" + settings + "00000100" + room + "00000002"));
    EXPECT_EQ(wide.GameType, GameType::Poker);
    EXPECT_EQ(wide.PokerRoomRank, PokerGame::RoomRank::Silver);
}

TEST(Packets, OfTheTables) {
    ExpectLayout(GetGameClientUserInformationPacket{"t", "i", true}, "0001 't' 0001 'i' 01 00000000");
    // The sum comes before the setting id here, whereas RequestQuickSeatPacket puts the setting id
    // first.
    ExpectLayout(
        ClientViewerRequestQuickSeatPacket{
            .AgentName = "a", .SitInAmount = 5, .RoomSettingId = 2, .CapsaSitAsDealer = true},
        "0001 'a'" + Five + "00000002 01 00");
    ExpectLayout(Room::ChatPacket{2, "hi"}, "02 0002 'hi'");
    ExpectLayout(Room::SittingPlayerInfoPacket{2, "n", 5}, "00000002 0001 'n'" + Five + "0000");
    ExpectLayout(PokerAllJackpotWinEventPacket{"n", 9, "h", "r"}, "0001 'n' 00000009 0001 'h' 0001 'r'");
    // This amount is a floating-point double of eight bytes, not a decimal: 2.5 is
    // 4004000000000000.
    ExpectLayout(BetPacket{1, 15, 2.5}, "00000001 0000000F 4004000000000000");
    // betAmount is a plain four-byte integer while money is a decimal. The 00 before the last 01
    // is a flag not set here, which keeps showCloseCards in its place at the end.
    ExpectLayout(CommonSequencedPacket::PlayerDetails{.seatNumber = 1,
                                                      .connectionId = 2,
                                                      .betAmount = 3,
                                                      .money = 5,
                                                      .submittedCards = true,
                                                      .username = "n",
                                                      .reservedTimer = 4,
                                                      .showCloseCards = true},
                 "00000001 00000002 00000003" + Five + "01 0001 'n' 00000004 00 01");
}

// Where two fields of one type stand side by side, only the bytes tell which comes first.
TEST(Packets, FieldsWhoseOrderTheNamesDoNotGive) {
    // A decimal of zero is written in full, so an unset sum still moves what follows by sixteen
    // bytes.
    const std::string Zero = " 00000000 00000000 00000000 00000000 ";
    ExpectLayout(BoolPacket{5, true}, "00000005 01");
    ExpectLayout(SeatPacket{2, 5, 7, "n", "t"}, "00000002" + Five + "00000007 0001 'n' 0001 't'");
    ExpectLayout(EmoticonPacket{"e", 3}, "0001 'e' 00000003");
    ExpectLayout(Domino_ToClientPacket{1, 2, 5, "n", true, false, true},
                 "00000001 00000002" + Five + "0001 'n' 01 00 01");
    ExpectLayout(JackpotBonusPacket{"r", "p", "4", 5}, "0001 'r' 0001 'p' 0001 '4'" + Five);
    // The unset fields lie between the set ones: a sum and a number come before the user id, and
    // an empty string before the name.
    ExpectLayout(CommonSequencedPacket::SeatDetailPacket{.seatNumber = 5, .userId = 7, .username = "n"},
                 "00000005" + Zero + "00000000 00000007 0000 0001 'n'");
    ExpectLayout(CommonSequencedPacket::ScoringResultPacket{1, 5, 2, true}, "00000001" + Five + "00000002 01");
    ExpectLayout(CommonSequencedPacket::RoomDetailPacket{3, true, false}, "00000003 01 00");
    ExpectLayout(CommonSequencedPacket::SideBetPacket{1, "a", 2, "b"}, "00000001 0001 'a' 00000002 0001 'b'");
    ExpectLayout(CommonSequencedPacket::BuyInPacket{7, 2, 5}, "00000007 00000002" + Five);
    // The empty properties still take eight bytes, a size of 4 and a count of 0.
    ExpectLayout(GameSettingsInformationPacket{GameType::Ceme, 2, "s", 8, 3, {}},
                 "07 00000002 0001 's' 00000008 00000003 00000004 00000000");
    ExpectLayout(SittingPlayerInfo{1, 2, "r", "x"}, "00000001 00000002 0001 'r' 0001 'x'");
    // Three widths in a row: 3 is one byte, 4 is eight bytes and 5 is one byte again, so the
    // values alone do not tell the layout.
    ExpectLayout(Admin::AdminToMasterRobotTakeSeatPacket{{1, 2}, 3, 4, 5}, "00000001 00000002 03 0000000000000004 05");
    ExpectLayout(Room::PlayerReservedPacket{3, 20}, "00000003 00000014");
    ExpectLayout(Room::SitDownPacket{3, 5}, "00000003" + Five);
}

TEST(Packets, NamesakesKeepTheirOwnLayouts) {
    // The names do not give the types: Int64Packet carries a decimal of sixteen bytes, and
    // LongPacket the eight-byte integer.
    ExpectLayout(Int64Packet{"12.50"_m}, TwelveFifty);
    ExpectLayout(LongPacket{5}, "0000000000000005");
    ExpectLayout(DoubleInt32Packet{5, "12.50"_m}, Five + TwelveFifty);
    // Same name, other namespace: two four-byte integers here, two decimals above. A wrong
    // using-declaration would change the wire format and might still compile.
    ExpectLayout(CommonSequencedPacket::DoubleInt32Packet{5, 6}, "00000005 00000006");
    ExpectLayout(QuadInt32Packet{1, 5, 5, 5}, "00000001" + Five + Five + Five);
    ExpectLayout(Tarn::GameShared::QuadInt32Packet{1, 5, 5, 5}, "00000001 00000005 00000005 00000005");
}

TEST(Packets, ARoomsDetailsHoldOnlyTheLimitsOfItsGame) {
    // Each row holds the game type as one byte and then the limits sent for that game. The limits
    // below are numbered 1 to 7, so a digit tells which field it came from: three card poker takes
    // the domino bonus price 2 and the Ceme minimum 4, and Baccarat takes the Capsa dealer minimum
    // 5. Private poker sends none.
    const std::pair<GameType, std::string> cases[] = {
        {GameType::PrivatePoker, "10"},
        {GameType::OmahaPoker, "0A 00000000 00000000 00000001 00000000 00000000"},
        {GameType::DominoPlayer, "01 00000002 00000000 00000000 00000003"},
        {GameType::ThreeCardPokerPlayer, "13 00000002 00000000 00000004 00000000"},
        {GameType::Baccarat, "0C 00000000 00000005"},
        {GameType::BandarSakong, "0D 00000006 00000000"},
        {GameType::SuperTen, "0E 00000000 00000007"},
    };
    for (const auto& [game, limits] : cases) {
        Admin::AdminRoomDetailPacket room{.AgentName = "a",
                                          .RoomName = "r",
                                          .GameType = game,
                                          .PokerJackpotPrice = 1,
                                          .DominoMinimumBonusPrice = 2,
                                          .DominoMaximunBuyIn = 3,
                                          .CemeMinimumSitInAmount = 4,
                                          .CapsaMinimumSitInAmountDealer = 5,
                                          .BandarSakongMinimumSitInAmount = 6,
                                          .SuperTenMaximumSitInAmount = 7,
                                          .RobotLimitCount = 8,
                                          .AllowToSeat = true,
                                          .PortNumber = "p",
                                          .Blind = "b"};
        // One entry, robot list key 1 with value 2, which gives the bytes 00000001 00000001
        // 00000002 before the names.
        room.SeatRobotUserId = {{1, 2}};
        // The limits stand in the middle, so one too many or too few would shift the robot count 8
        // and all that follows it.
        ExpectLayout(room, "00000000 00000000 00000001 00000001 00000002 0001 'a' 0001 'r'" + limits +
                               "00000008 01 0001 'p' 0001 'b'");
    }
}

TEST(Packets, OfTheServers) {
    // The inner braces fill the part shared by robot packets, which goes first on the wire.
    ExpectLayout(Admin::RobotBuyBonusPacket{{1, 2}, 3}, "00000001 00000002 0000000000000003");
    ExpectLayout(SittingPlayerListPacket{{{false, 7, true}}}, "00000001 00 00000007 01");
    ExpectLayout(CurrentConnectedPlayer{.sittingPlayerList = {{7, "a"}}}, "00000000 00000001 00000007 0001 'a'");
}

TEST(Constance, EachPushedFlagReachesItsOwnGame) {
    using enum GameType;
    // The order in which the packet carries its flags, one four-byte number per game. It differs
    // from the numeric order of GameType, so a reader that simply counts up would mark the wrong
    // game.
    const GameType wireOrder[] = {Poker,       DominoPlayer, DominoDealer,         CapsaPlayer,
                                  CapsaDealer, BigTwo,       BaccaratDealer,       Baccarat,
                                  Ceme,        OmahaPoker,   BandarSakong,         SuperTen,
                                  PokerDealer, CemeAdu,      ThreeCardPokerDealer, ThreeCardPokerPlayer};
    // Builds a packet in which one game carries the mark and the others carry 2. That is neither
    // the 1 that closes a game nor the 0 that puts it under promotion, so one game at most can
    // answer to either question.
    const auto push = [&](GameType marked, const std::string& mark) {
        std::string hex;
        for (const GameType game : wireOrder)
            hex += game == marked ? mark : "00000002";
        return FromBytes<PromotionGamesPacket>(Hex(hex));
    };

    for (const GameType marked : wireOrder) {
        Constance::SetClosedFlags(push(marked, "00000001"));
        Constance::SetPlayableFlags(push(marked, "00000000"));
        // Goes through 22 values for 16 flags, so that games without a flag of their own, such as
        // PrivatePoker with 16, are seen to stay unmarked.
        for (int value = 0; value <= 21; ++value) {
            const auto game = static_cast<GameType>(value);
            EXPECT_EQ(Constance::IsClosed(game), game == marked) << value;
            EXPECT_EQ(Constance::IsUnderPromotion(game), game == marked) << value;
        }
    }
    // The flags are shared by the whole process and would reach later tests. The last round marked
    // ThreeCardPokerPlayer in both sets, so this game shows whether the reset worked.
    Constance::Reset();
    EXPECT_FALSE(Constance::IsClosed(ThreeCardPokerPlayer) || Constance::IsUnderPromotion(ThreeCardPokerPlayer));
}

TEST(RoomCatalogue, APropertyIsA32BitIntegerOrAnError) {
    // Blind is stored under "c". The others must fail: "1.5" is no integer, 2147483648 is one
    // above the largest 32-bit value, "d" is empty, and "z" is not there at all.
    const StringDictionary properties{{"c", "-200"}, {"a", "1.5"}, {"b", "2147483648"}, {"d", ""}};
    EXPECT_EQ(RoomProperty(properties, PokerGame::RoomPropertiesKey::Blind), -200);
    for (const char* key : {"a", "b", "d", "z"})
        EXPECT_THROW(RoomProperty(properties, key), WireError) << key;
}

} // namespace
} // namespace Nimbra
