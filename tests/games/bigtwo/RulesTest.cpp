/*
 * Checks the rules as plain functions, with no table or screen: cards written as text are turned
 * into hands, valued, and compared with the expected kind, top card, verdict or jackpot hand. The
 * value of a hand is the common link, since both the judging of a play and the jackpot start from
 * it. The last test covers the figures derived from a room's blind and stakes.
 */
#include "games/bigtwo/rules/HandEvaluator.h"
#include "games/bigtwo/rules/RoomLimits.h"
#include "games/tablecontroller/FamilyDriver.h"

namespace Nimbra::BigTwo {
namespace {

using enum HandRank;

Cards Hand(const QString& names) {
    return Testing::Hand(names, true);
}

TEST(BigTwoHands, KindsAndTopCards) {
    // The top card is the one that decides between hands of a kind, not simply the highest held:
    // the full house of threes over twos gives 3h, and four twos give 2s. Ace and two count low in
    // a straight, so A-2-3-4-5 tops at the five and 2-3-4-5-6 at the six, but a two tops a flush.
    // J-Q-K-A-2 and K-A-2-3-4 are no straights.
    const std::vector<std::tuple<const char*, HandRank, const char*>> cases{{"Th Jh Qh Kh Ah", StraightFlush, "Ah"},
                                                                            {"Ah 2h 3h 4h 5h", StraightFlush, "5h"},
                                                                            {"2c 2d 2h 2s 3d", FourOfAKind, "2s"},
                                                                            {"3c 3d 3h 2s 2d", FullHouse, "3h"},
                                                                            {"Jc Qc Kc Ac 2c", Flush, "2c"},
                                                                            {"As 2h 3h 4h 5d", Straight, "5d"},
                                                                            {"2s 3h 4h 5d 6c", Straight, "6c"},
                                                                            {"Jd Qc Kc Ac 2c", HighCard, "2c"},
                                                                            {"Kd Ac 2c 3c 4c", HighCard, "2c"},
                                                                            {"4d 4c 8s Ac As", TwoPairs, "Ac"},
                                                                            {"9s 9d", Pairs, "9s"},
                                                                            {"4h 4s 4d", ThreeOfKind, "4s"}};
    for (const auto& [cards, kind, top] : cases) {
        const HandValue value = HandEvaluator::Evaluate(Hand(cards));
        EXPECT_EQ(value.handRank, kind) << cards;
        EXPECT_EQ(value.highestCard, Hand(top)[0]) << cards;
    }
}

TEST(BigTwoHands, WhatMayBePlayedOnWhat) {
    // Each row is the table, the play and the verdict. The two outranks the ace, and suits settle
    // equal ranks: 9c fails on 9h, while the pair with 9s beats the one with 9h. The number of
    // cards must match. Among fives a flush beats a straight, and a straight flush beats four of a
    // kind; two flushes compare top cards, so Ks beats Kh whatever lies below. The last row lets
    // 3d go even on 2s.
    const std::vector<std::tuple<const char*, const char*, bool>> cases{{"", "", false},
                                                                        {"", "4h 5h", false},
                                                                        {"", "4h 4s 5h", false},
                                                                        {"", "4h 4s 4d 4c", false},
                                                                        {"", "4d 4c 8s 8c Ac", false},
                                                                        {"", "4d 4c 8s 9c Ac", false},
                                                                        {"", "4d 4c 4s 9c Ac", false},
                                                                        {"5d", "4d 6c 8s 9c Ac", false},
                                                                        {"", "4h 4s 4d", true},
                                                                        {"As", "2d", true},
                                                                        {"9h", "9c", false},
                                                                        {"9h 9c", "9s 9d", true},
                                                                        {"9h", "Ts Td", false},
                                                                        {"9h 9c", "3c 4c 5c 6c 7d", false},
                                                                        {"3c 4c 5c 6c 7d", "2s 2d 2h", false},
                                                                        {"Td Jh Qh Kh Ah", "3c 4c 5c 6c 8c", true},
                                                                        {"Ad Ac Ah As 4d", "3c 4c 5c 6c 7c", true},
                                                                        {"2d 3c 4d 5d 6d", "As 2s 3s 4s 5h", false},
                                                                        {"Kh Qh Jh 9h 8h", "Ks 6s 5s 4s 3s", true},
                                                                        {"5d 5c 5h 2s 2d", "4d 4c 4h As Ad", false},
                                                                        {"2s", "3d", true}};
    // The play is passed as the whole hand too, so no verdict here depends on cards kept back.
    for (const auto& [table, play, isValid] : cases)
        EXPECT_EQ(IsValidPlay(Hand(play), Hand(play), HandValue(Hand(table))), isValid) << play << " on " << table;
    // The pair of threes is a legal shape; it is refused because 3d stays in the hand.
    EXPECT_FALSE(IsValidPlay(Hand("3d 3c 3h"), Hand("3c 3h"), {})) << "the three of diamonds must go first";
}

TEST(BigTwoHands, JackpotHands) {
    const auto handOf = [](const char* cards) { return JackpotHandOf(HandValue(Hand(cards))); };
    EXPECT_EQ(handOf("2c 2d 2h 2s 3d"), JackpotHand::FourTwos);
    EXPECT_EQ(handOf("Th Jh Qh Kh Ah"), JackpotHand::AceHighStraightFlush);
    EXPECT_EQ(handOf("Ah 2h 3h 4h 5h"), JackpotHand::StraightFlush);
    // Four of a kind wins only with twos, so four aces must give no jackpot hand at all.
    EXPECT_EQ(handOf("Ac Ad Ah As 2d"), std::nullopt);
}

TEST(BigTwoRooms, StepsFollowTheBlindAndThePriceTheStake) {
    // Both sides of each threshold are tried: the step becomes 5 at exactly 1000 and 10 at exactly
    // 5000.
    for (const auto& [blind, step] : {std::pair{999, 1}, {1000, 5}, {4999, 5}, {5000, 10}})
        EXPECT_EQ(RulesOf({.blind = blind}, {}, "usd").sliderIncrement, step);
    EXPECT_EQ(RulesOf({.stakes = 2000}, "R", "global").Label, "R - 2000");
    // The price rises with the stake but not in proportion: 300 costs 1000, yet 20,000 costs only
    // 5000.
    EXPECT_EQ(JackpotPriceOf(300), 1000);
    EXPECT_EQ(JackpotPriceOf(20'000), 5000);
}

} // namespace
} // namespace Nimbra::BigTwo
