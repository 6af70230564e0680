// The chip split, and the packets and op numbers of both tables, written from the servers' own tables.

#include "framework/SharedState.h"
#include "games/baccarat/pokerdealer/OpCodes.h"
#include "games/baccarat/pokerdealer/PokerDealerSequencedPacket.h"
#include "games/baccarat/protocol/BaccaratSequencedPacket.h"
#include "games/baccarat/protocol/OpCodes.h"
#include "games/baccarat/rules/ChipStack.h"
#include "support/Layout.h"

namespace Nimbra::Baccarat {
namespace {

using Testing::ExpectLayout;

// Checks pure rules and wire formats with fixed inputs and expected values written out by hand, so
// no table or connection is opened. The chip tests look up an agent's faces, split an amount over
// them, and map the resulting indices back to face values. The packet tests serialize a filled
// packet and compare its bytes with a layout string. The op code tests compare enum values with
// literal numbers, because a shifted enumerator would still compile. The tests share no state and
// can run in any order.
TEST(ChipStack, SplitsGreedilyAndCapsTheLargestFace) {
    struct Case {
        QString agent;
        std::int32_t amount;
        std::vector<std::int32_t> chips;
        int columns;
    };
    // The largest face that still fits is taken each time, and a rest smaller than the smallest
    // face is not drawn. 1,234,567 becomes 2 x 500,000, 2 x 100,000, 25,000, 5,000 and 4 x 1,000,
    // leaving 567 out; 999 gives no chip at all.
    const std::vector<Case> cases{
        {"global", 1'234'567, {500'000, 500'000, 100'000, 100'000, 25'000, 5000, 1000, 1000, 1000, 1000}, 2},
        {"usd", 789, {500, 100, 100, 50, 25, 10, 1, 1, 1, 1}, 2},
        {"casual", 12'345, {5000, 5000, 1000, 1000, 250, 50, 10, 10, 10, 10}, 2},
        {"global", 999, {}, 1},
        {"global", 7000, {5000, 1000, 1000}, 1},
    };
    for (const auto& [agent, amount, chips, columns] : cases) {
        const std::span<const std::int32_t> faces = ChipFacesOf(agent);
        const ChipSplit split = SplitIntoChips(amount, faces);
        std::vector<std::int32_t> drawn;
        // The split holds indices into the agent's faces, not amounts, so it must be read with the
        // same span that made it.
        for (const int face : split.Chips)
            drawn.push_back(faces[static_cast<std::size_t>(face)]);
        EXPECT_EQ(drawn, chips) << amount;
        // Even an empty split has one column. Three chips also stay in one, ten take two, and 21
        // or 24 take three.
        EXPECT_EQ(split.Columns, columns) << amount;
    }

    // The cap counts one face, not the whole stack: 20 x 500,000 and 4 x 100,000 make 24 chips.
    const ChipSplit many = SplitIntoChips(10'400'000, ChipFacesOf("global"));
    EXPECT_EQ(many.Chips.size(), 24U);
    EXPECT_EQ(many.Columns, 3);
    for (const auto& [agent, amount] : std::vector<std::pair<QString, std::int32_t>>{
             {"global", 10'500'000}, {"global", 11'000'000}, {"usd", 10'500}, {"casual", 105'000}}) {
        const ChipSplit capped = SplitIntoChips(amount, ChipFacesOf(agent));
        // Index 0 is the largest face. Once it reaches the cap the rest is dropped, not passed on
        // to smaller faces: 11,000,000 would need 22 chips of 500,000 and draws 21.
        EXPECT_EQ(capped.Chips, std::vector<int>(MostOfOneFace, 0)) << amount << " is 21 of the largest alone";
        EXPECT_EQ(capped.Columns, 3);
    }
    // An agent without a chip set gives an empty span, not another agent's faces.
    EXPECT_TRUE(ChipFacesOf("other").empty());
}

TEST(BaccaratPackets, HaveTheServersLayouts) {
    namespace Packets = BaccaratSequencedPacket;
    // Integers go out as four bytes, highest first, and a string as a two-byte length followed by
    // its text.
    ExpectLayout(Packets::BetAmountPacket{1, 2, 3, 4, 5, "Ann"},
                 "00000001 00000002 00000003 00000004 00000005 0003 'Ann'");
    ExpectLayout(Packets::TotalBetAmountPacket{10, 20, 30}, "0000000A 00000014 0000001E");
    // An empty string still takes its two length bytes; leaving them out would shift every later
    // field.
    ExpectLayout(Packets::TableDetailPacket{"", "", 7, 3}, "0000 0000 00000007 00000003");
    // A decimal takes sixteen bytes: the magnitude in three words, lowest first, then a word whose
    // top bit is the sign. So -5 is 5, 0, 0, 80000000.
    ExpectLayout(Packets::ScoringResultPacket{2, -5}, "00000002 00000005 00000000 00000000 80000000");
    ExpectLayout(Packets::RoomDetailPacket{77, true, false}, "0000004D 01 00");
    ExpectLayout(Packets::ByteBooleanPacket{3, true}, "03 01");
    // The third number, 1000, is a four-byte integer, while the 100 after it is a sixteen-byte
    // decimal.
    ExpectLayout(Packets::PlayerDetails{3, 9, 1000, 100, true, "Cy", 5, true},
                 "00000003 00000009 000003E8 00000064 00000000 00000000 00000000 01 0002 'Cy' 00000005 01");
    // Classes that no message of this client carries.
    ExpectLayout(Packets::IntLongPacket{1, 2}, "00000001 00000000 00000002");
    ExpectLayout(Packets::DoubleBytePacket{1, 2}, "01 02");
    ExpectLayout(Packets::DoubleInt32StringPacket{1, 2, "x"}, "00000001 00000002 0001 'x'");
    ExpectLayout(Packets::TripleBytePacket{1, 2, 3}, "01 02 03");
    // A double goes out as its eight IEEE 754 bytes, highest first.
    ExpectLayout(Packets::DoublePacket{1.5}, "3FF8000000000000");
}

TEST(PokerDealerPackets, HaveTheServersLayouts) {
    namespace Packets = PokerDealerSequencedPacket;
    // Baccarat's packet of the same name ends after the two flags; this one adds an integer, so
    // the two are not interchangeable.
    ExpectLayout(Packets::RoomDetailPacket{77, true, true, 9}, "0000004D 01 01 00000009");
    // Only two fields are set, which also pins the defaults: the others must go out as zeros or
    // empty strings, not be skipped.
    Packets::PlayerDetails details;
    details.seatNumber = 2;
    details.username = "Ann";
    ExpectLayout(details, "00000002 00000000 00000000 00000000 00000000 00000000 00000000 00 0003 'Ann' 00000000 00 "
                          "0000 0000 0000");
    ExpectLayout(Packets::ShowCardsPacket{1, "48 51", "^one_pair", "A"},
                 "00000001 0005 '48 51' 0009 '^one_pair' 0001 'A'");
    ExpectLayout(Packets::BonusDetailPacket{"^buy_bonus", 3000}, "000A '^buy_bonus' 00000BB8");
}

/// The two tables agree up to ASSIGN_BET_AMOUNT and part there.
TEST(OpCodes, AreTheServersNumbers) {
    using B = ServerToClientOpCode;
    using P = PokerDealer::ServerToClientOpCode;
    const std::vector<std::pair<B, int>> baccarat{{B::SESSION_END, 10004},
                                                  {B::TABLE_DETAILS, 10014},
                                                  {B::ASSIGN_BET_AMOUNT, 10020},
                                                  {B::ASSIGN_SIDE_BET, 10021},
                                                  {B::DISTRIBUTE_CARDS_ANIMATION, 10025},
                                                  {B::LAST_ROUND, 10026},
                                                  {B::PRE_START_GAME, 10030},
                                                  {B::START_GAME, 10031},
                                                  {B::WINNING_HISTORY, 10035},
                                                  {B::SCORING_RESULT, 10037},
                                                  {B::SIDE_BET_RESULT, 10038},
                                                  {B::ASSIGN_SEAT_MONEY, 10043},
                                                  {B::START_NEW_GAME, 10044},
                                                  {B::ON_CLIENT_LEFT, 10045},
                                                  {B::AGENT_NO_MONEY, 10051}};
    for (const auto& [code, number] : baccarat)
        EXPECT_EQ(static_cast<int>(code), number);
    // The distance from baccarat's numbers is not constant: START_GAME is 3 higher (10031 and
    // 10034), START_NEW_GAME 4 higher (10044 and 10048). One number can also mean different
    // things, as 10025 does, so neither enum can be derived from the other.
    const std::vector<std::pair<P, int>> pokerDealer{{P::ASSIGN_BONUS_DETAIL, 10021},
                                                     {P::DISTRIBUTE_COMMUNITY_CARDS, 10025},
                                                     {P::DISTRIBUTE_CARDS_ANIMATION, 10026},
                                                     {P::SHOW_CARDS, 10028},
                                                     {P::PRE_START_GAME, 10033},
                                                     {P::START_GAME, 10034},
                                                     {P::SCORING_RESULT, 10040},
                                                     {P::WIN_BONUS, 10041},
                                                     {P::ASSIGN_SEAT_MONEY, 10046},
                                                     {P::ASSIGN_GAME_ID, 10047},
                                                     {P::START_NEW_GAME, 10048},
                                                     {P::ON_CLIENT_LEFT, 10049},
                                                     {P::AGENT_NO_MONEY, 10055}};
    for (const auto& [code, number] : pokerDealer)
        EXPECT_EQ(static_cast<int>(code), number);
    EXPECT_EQ(static_cast<int>(ClientToServerOpCode::CLEAR_BET), 20016);
    // The same number clears the bets at baccarat, so a request must be sent with its own table's
    // enum.
    EXPECT_EQ(static_cast<int>(PokerDealer::ClientToServerOpCode::REQUEST_BUY_BONUS), 20016);
    EXPECT_EQ(static_cast<int>(PokerDealer::ClientToServerOpCode::SEND_ACTION), 20018);
    EXPECT_EQ(static_cast<int>(PokerDealer::ClientToServerOpCode::CLEAR_BET), 20020);
}

} // namespace
} // namespace Nimbra::Baccarat
