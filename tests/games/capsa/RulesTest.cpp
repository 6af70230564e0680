/*
 * Checks the game's rules by direct calls, with no scene opened. Card texts are parsed into hands,
 * which are classed by kind and top card and compared with each other; random deals then show that
 * the opponents' arranging gives an order the evaluator accepts. For the rooms, an agent and the
 * bet limits or stakes are turned into coins, a slider step and a label.
 */
#include "games/capsa/rules/RoomLimits.h"
#include "games/tablecontroller/FamilyDriver.h"
#include "standin/tablecontroller/CapsaTable.h"

namespace Nimbra::Capsa {
namespace {

using Testing::Hand;
using enum HandRank;

// An ace is high in ten to ace and low in ace to five, where the five is the top card; jack to two
// does not wrap round into a straight. With equal cards, the top card comes from the deciding
// group in its highest suit, so three sevens with a king give 7s. Three cards make neither
// straight nor flush: 4h 5h 6h is a high card.
TEST(CapsaHands, KindsAndTopCards) {
    const std::vector<std::tuple<const char*, HandRank, const char*>> cases{{"Th Jh Qh Kh Ah", RoyalFlush, "Ah"},
                                                                            {"Ah 2h 3h 4h 5h", StraightFlush, "5h"},
                                                                            {"9c 9d 9h 9s Ad", FourOfAKind, "9s"},
                                                                            {"3c 3d 3h Ks Kd", FullHouse, "3h"},
                                                                            {"Jc Qc Kc Ac 2c", Flush, "Ac"},
                                                                            {"Td Jh Qh Kh Ah", Straight, "Ah"},
                                                                            {"As 2h 3h 4h 5d", Straight, "5d"},
                                                                            {"2s 3h 4h 5d 6c", Straight, "6c"},
                                                                            {"Jd Qc Kc Ac 2c", HighCard, "Ac"},
                                                                            {"7d 7c 7s Kc 2c", ThreeOfKind, "7s"},
                                                                            {"4d 4c 8s 8c Ac", TwoPairs, "8s"},
                                                                            {"4d 4c 8s 9c Ac", Pairs, "4c"},
                                                                            {"4h 5h 6h", HighCard, "6h"},
                                                                            {"4h 4s Ah", Pairs, "4s"},
                                                                            {"4h 4s 4d", ThreeOfKind, "4s"},
                                                                            {"4h 4s", Pairs, "4s"},
                                                                            {"4h", HighCard, "4h"}};
    for (const auto& [cards, kind, top] : cases) {
        const HandValue value = HandEvaluator::Evaluate(Hand(cards));
        EXPECT_EQ(value.handRank, kind) << cards;
        EXPECT_EQ(value.highestCard, Hand(top)[0]) << cards;
    }
    // These give none: an empty hand, two unequal cards, and four equal cards without a fifth.
    for (const char* cards : {"", "4h 5h", "4h 4s 4d 4c"})
        EXPECT_EQ(HandEvaluator::Evaluate(Hand(cards)).handRank, none) << cards;
}

// Kind is compared first, then ranks, and suits last, rising in the order d, c, h, s. The flush Ad
// Qd 9d 5d 3d beats the spades that end in 2s, but not those that end in 3s. Against three cards,
// Kd 9s 6d 4h 2d fails before Kh 9c 6c by the king's suit, its 4 and 2 not counting, while eights
// with a jack, 4 and 3 do go behind eights with a jack.
TEST(CapsaHands, WhichMayLieBehindWhich) {
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"2c 3c 4c 5c 6c", "Ah 2h 3h 4h 5h", true},  {"Ah 2h 3h 4h 5d", "2c 3c 4c 5c 6d", false},
        {"3c 3d 3h 2s 2d", "As Ks Qs Js 9s", true},  {"2s 3h 4h 5d 6h", "2c 3c 4c 5c 6d", true},
        {"2c 3c 4c 5c 6d", "2s 3h 4h 5d 6h", false}, {"Ad Qd 9d 5d 3d", "As Qs 9s 5s 2s", true},
        {"Ad Qd 9d 5d 3d", "As Qs 9s 5s 3s", false}, {"8d 8c 4s 4c 2d", "Ad Ac Ks Qc Jd", true},
        {"8d 8c 5s 5c 2d", "8h 8s 4s 4c Ad", true},  {"8d 8c 4d 4h 3d", "8h 8s 4s 4c 2d", true},
        {"8d 8c 4d 4h 3d", "8h 8s 4s 4c 3c", false}, {"8d 8c Ad 4h 3d", "8h 8s Ac 4c 2d", true},
        {"8d 8s Ad 4h 3d", "8h 8c Ac 4c 3c", true},  {"3d 3s Ad Kh Qd", "4h 4c 2c 5c 6d", false},
        {"Kd 9s 6d 4h 2d", "Kh 9c 5c", true},        {"Kd 9s 6d 4h 2d", "Kh 9c 6c", false},
        {"Ks 9s 6d 4h 2d", "Kh 9c 6c", true},        {"8d 8c Td 4h 3d", "8h 8s Jc", false},
        {"8d 8c Qd 4h 3d", "8h 8s Jc", true},        {"8d 8c Jd 4h 3d", "8h 8s Jc", true},
        {"5d 5c 5h Ah Kd", "6h 6s 6c", false},       {"8d 8c 4d 4h 3d", "2h 2s 2c", false}};
    for (const auto& [behind, inFront, isInOrder] : cases)
        EXPECT_EQ(HandValue(Hand(behind)).Beats(HandValue(Hand(inFront))), isInOrder) << behind << " / " << inFront;
}

TEST(CapsaHands, TheOpponentsArrangeInOrder) {
    std::mt19937 random(5);
    Cards deck;
    for (int number = 0; number < Card::DeckSize; ++number)
        deck.push_back({number});
    for (int deal = 0; deal < 30; ++deal) {
        // The deck is shuffled again in place, which keeps each card in it once, so the first
        // thirteen never hold a double. The fixed seed repeats the same deals on each run.
        std::ranges::shuffle(deck, random);
        const Cards arrangement = StandIn::ArrangeGreedily({deck.begin(), deck.begin() + CardCount});
        EXPECT_TRUE(HandEvaluator::CardInOrder(arrangement)) << StringOfCards(arrangement).toStdString();
    }
}

// Neighbouring limits pin a threshold: usd at 79 has coins 8 to 10, and at 80 coin 11 joins them.
TEST(CapsaRooms, ChipsStepsAndLabels) {
    const std::vector<std::tuple<const char*, int, std::vector<int>, int>> dealerRooms{
        {"usd", 9, {11, 12, 13, 14}, 1},
        {"usd", 10, {8, 9, 10}, 1},
        {"usd", 79, {8, 9, 10}, 1},
        {"usd", 80, {8, 9, 10, 11}, 1},
        {"usd", 100, {9, 10, 11, 12}, 5},
        {"usd", 800, {10, 11, 12, 13}, 5},
        {"usd", 1000, {11, 12, 13, 14}, 10},
        {"casual", 50'000, {5, 6, 7}, 10},
        {"global", 9999, {3, 4}, 1000},
        {"global", 25'000, {0, 1, 3, 4}, 1000},
        {"other", 50'000, {0, 1, 2, 3, 4}, 1000}};
    for (const auto& [agent, maxBet, coins, step] : dealerRooms) {
        EXPECT_THAT(CoinsOf(agent, maxBet), testing::UnorderedElementsAreArray(coins)) << agent << maxBet;
        EXPECT_EQ(RulesOf({.maxBet = maxBet}, {}, agent).sliderIncrement, step) << agent << maxBet;
    }
    // In a player room the step follows the stakes, and rises at 10 and at 50.
    for (const auto& [stakes, step] : {std::pair{9, 1}, {10, 5}, {49, 5}, {50, 10}})
        EXPECT_EQ(RulesOf({.capsaDealer = false, .stakes = stakes}, {}, "usd").sliderIncrement, step);

    // The last figure is half the smallest bet: 1 gives 0.5, and 3003 gives 1,501.5, shown as
    // 1,501.
    EXPECT_EQ(RulesOf({.minBet = 1, .maxBet = 5}, "R", "usd").Label, "R-1:5-0.5");
    EXPECT_EQ(RulesOf({.minBet = 3003, .maxBet = 5000}, "R", "usd").Label, "R-3,003:5,000-1,501");
    EXPECT_EQ(RulesOf({.capsaDealer = false, .stakes = 2000}, "R", "usd").Label, "R - 2,000");
}

} // namespace
} // namespace Nimbra::Capsa
