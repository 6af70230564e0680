/*
 * Checks the byte layouts of the three-card packets, then the rules that rank a hand and compare
 * two. Cards are plain indices, four to a rank from the twos at 0 to the aces at 48, so index / 4
 * gives the rank and index % 4 the suit. Hands go through Evaluate, whose value is checked
 * directly or passed on to CompareHandValue.
 */
#include "games/dominodealer/rules/ThreeCardHand.h"
#include "games/dominodealer/protocol/ThreeCardPackets.h"
#include "support/Layout.h"

#include <map>

namespace Nimbra::ThreeCardPoker {
namespace {

using Testing::ExpectLayout;

TEST(ThreeCardPackets, HaveTheirLayouts) {
    // A string is its byte count in two bytes, then its UTF-8.
    ExpectLayout(CardDetailPacket{3, "^pair", "K"}, "00000003 0005 5E70616972 0001 4B");
    // An empty string still writes its two-byte count.
    ExpectLayout(CardDetailPacket{}, "00000000 0000 0000");
    ExpectLayout(JackpotDetailPacket{1, 2, 3, 4, 5, 6, 7},
                 "00000001 00000002 00000003 00000004 00000005 00000006 00000007");
    ExpectLayout(QuadInt32Packet{1, -1, 3, 4}, "00000001 FFFFFFFF 00000003 00000004");
    ExpectLayout(PentInt32Packet{1, 2, 3, 4, 5}, "00000001 00000002 00000003 00000004 00000005");
    ExpectLayout(BoolPacket{2, true}, "00000002 01");
    ExpectLayout(TripleBytePacket{1, 2, 3}, "01 02 03");
}

TEST(ThreeCardHand, EveryHandOfTheDeckCountsAsItShould) {
    std::map<HandRank, int> counts;
    // Each index starts above the one before, so every set of three cards is counted once, 22,100
    // in all, which is also the sum of the counts below.
    for (int first = 0; first < CardData::DeckSize; ++first) {
        for (int second = first + 1; second < CardData::DeckSize; ++second) {
            for (int third = second + 1; third < CardData::DeckSize; ++third)
                ++counts[Evaluate({first, second, third}).handRank];
        }
    }
    EXPECT_EQ(counts[HandRank::RoyalFlush] + counts[HandRank::StraightFlush], 48);
    EXPECT_EQ(counts[HandRank::RoyalFlush], 4);
    EXPECT_EQ(counts[HandRank::ThreeOfAKind], 52);
    // Twelve runs of ranks times 64 suit choices, less the 48 of one suit: 768 - 48 = 720.
    EXPECT_EQ(counts[HandRank::Straight], 720);
    EXPECT_EQ(counts[HandRank::Flush], 1'096);
    EXPECT_EQ(counts[HandRank::Pairs], 3'744);
    EXPECT_EQ(counts[HandRank::HighCard], 16'440);
    EXPECT_EQ(counts[HandRank::none], 0);
}

TEST(ThreeCardHand, TheAceIsHighOrLowButNeverInTheMiddle) {
    struct Case {
        std::array<int, 3> Cards;
        HandRank Rank;
        CardData::Rank Highest;
    };
    using enum CardData::Rank;
    // Highest is the card that ranks the hand: the Three when the ace is low, and the pair's Five
    // in 12, 13, 30, though a Nine lies beside it.
    const std::vector<Case> cases{
        {{51, 43, 47}, HandRank::RoyalFlush, Ace}, {{48, 0, 4}, HandRank::StraightFlush, Three},
        {{49, 2, 7}, HandRank::Straight, Three},   {{44, 49, 2}, HandRank::HighCard, Ace},
        {{8, 30, 31}, HandRank::Pairs, Nine},      {{12, 13, 30}, HandRank::Pairs, Five},
    };
    for (const Case& each : cases) {
        const HandValue value = Evaluate(each.Cards);
        EXPECT_EQ(value.handRank, each.Rank) << each.Cards[0];
        EXPECT_EQ(value.highestCard->rank, each.Highest) << each.Cards[0];
    }
    EXPECT_EQ(Evaluate({8, 30, 31}).kicker1->rank, Four);
    EXPECT_EQ(Evaluate({12, 13, 30}).kicker1->rank, Nine);
}

TEST(ThreeCardHand, HandsCompareByRankAndThenByCards) {
    // Ace-two-three loses to two-three-four; a flush loses to any straight.
    EXPECT_EQ(CompareHandValue(Evaluate({49, 2, 7}), Evaluate({0, 5, 10})), 2);
    // 0, 8, 20 share suit 0; 1, 6, 11 are two, three, four in mixed suits. The result 2 names the
    // second hand as winner.
    EXPECT_EQ(CompareHandValue(Evaluate({0, 8, 20}), Evaluate({1, 6, 11})), 2);
    // Two pairs of nines: the kicker decides.
    EXPECT_EQ(CompareHandValue(Evaluate({8, 30, 31}), Evaluate({20, 28, 29})), 2);
    // Same ranks in another suit tie, as suits do not decide.
    EXPECT_EQ(CompareHandValue(Evaluate({1, 17, 33}), Evaluate({2, 18, 34})), 0);
    // Two royal flushes give -1 instead of the 0 of the tie above.
    EXPECT_EQ(CompareHandValue(Evaluate({51, 43, 47}), Evaluate({50, 42, 46})), -1);
    EXPECT_EQ(CardData::Sprite(51), CardData::Sprite(51));
    EXPECT_NE(CardData::Sprite(0), CardData::Sprite(1));
    // Indices just outside the deck, on either side, share one sprite.
    EXPECT_EQ(CardData::Sprite(52), CardData::Sprite(-1));
}

} // namespace
} // namespace Nimbra::ThreeCardPoker
