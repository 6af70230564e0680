/*
 * Tests the hand evaluator with cards written as text. Cards turns names into ids and Names turns
 * ids back, so that inputs and expected best hands can be read in the tables. The tests go from a
 * count of every five-card hand, through the best five of seven and Omaha's rule, to comparisons
 * between finished hands.
 */
#include "games/poker/rules/HandEvaluator.h"

namespace Nimbra::Poker::Shared {
namespace {

using enum HandRank;

/// Cards by rank and suit, as in "As Td 2c".
std::vector<Card> Cards(const QString& names) {
    std::vector<Card> cards;
    for (const QString& name : names.split(u' ', Qt::SkipEmptyParts)) {
        // The place of a letter in these strings is its number, and the id is suit times 13 plus
        // rank: "As" is 0 x 13 + 12 = 12 and "2c" is 2 x 13 + 0 = 26. Ten is written T.
        const int rank = static_cast<int>(QString("23456789TJQKA").indexOf(name[0]));
        const int suit = static_cast<int>(QString("shcd").indexOf(name[1]));
        cards.emplace_back(suit * Card::RanksInSuit + rank);
    }
    return cards;
}

QString Names(const auto& cards) {
    QStringList names;
    for (const Card card : cards)
        names << QString("23456789TJQKA").mid(card.Id % Card::RanksInSuit, 1) +
                     QString("shcd").mid(card.Id / Card::RanksInSuit, 1);
    return names.join(' ');
}

TEST(PokerHands, EveryFiveCardHandIsCountedAsItShouldBe) {
    std::map<HandRank, int> counts;
    std::array<Card, 5> hand{Card(0), Card(0), Card(0), Card(0), Card(0)};
    // Each index starts above the one before, so every set of five cards comes up once, 2,598,960
    // in all, which is also the sum of the counts below.
    for (int a = 0; a < Card::DeckSize; ++a)
        for (int b = a + 1; b < Card::DeckSize; ++b)
            for (int c = b + 1; c < Card::DeckSize; ++c)
                for (int d = c + 1; d < Card::DeckSize; ++d)
                    for (int e = d + 1; e < Card::DeckSize; ++e) {
                        hand = {Card(a), Card(b), Card(c), Card(d), Card(e)};
                        ++counts[HandEvaluator::Evaluate(hand)->HandRank];
                    }
    // A hand counts under its best rank alone: of 40 straight flushes 4 are royal, and the 10,240
    // runs of five ranks lose those 40 to leave 10,200 straights.
    EXPECT_EQ(counts[RoyalFlush], 4);
    EXPECT_EQ(counts[StraightFlush], 36);
    EXPECT_EQ(counts[FourOfAKind], 624);
    EXPECT_EQ(counts[FullHouse], 3'744);
    EXPECT_EQ(counts[Flush], 5'108);
    EXPECT_EQ(counts[Straight], 10'200);
    EXPECT_EQ(counts[ThreeOfAKind], 54'912);
    EXPECT_EQ(counts[TwoPair], 123'552);
    EXPECT_EQ(counts[OnePair], 1'098'240);
    EXPECT_EQ(counts[HighCard], 1'302'540);
}

TEST(PokerHands, BestFiveOfSeven) {
    // The best five are listed with the groups first and then downwards, the ace last where it
    // counts low. A second triple serves as the full house's pair, and a third pair can supply the
    // odd card: the 5s beats the 2c, but not the Qc.
    const std::vector<std::tuple<const char*, HandRank, const char*>> cases{
        {"As 2d 3c 4h 5s 9d Kc", Straight, "5s 4h 3c 2d As"},
        {"5h 6h 7h 8h 9h 9s 8d", StraightFlush, "9h 8h 7h 6h 5h"},
        {"Td Jd Qd Kd Ad 2s 3s", RoyalFlush, "Ad Kd Qd Jd Td"},
        {"7s 7h 7d 4s 4h 4d 2c", FullHouse, "7s 7h 7d 4s 4h"},
        {"Ks Kh 9s 9h 5s 5h Qc", TwoPair, "Ks Kh 9s 9h Qc"},
        {"Ks Kh 9s 9h 5s 5h 2c", TwoPair, "Ks Kh 9s 9h 5s"},
        {"2h 7h 9h Jh Kh 8s Ts", Flush, "Kh Jh 9h 7h 2h"},
        {"6s 6h 6d 7c 8c 9d Ts", Straight, "Ts 9d 8c 7c 6s"},
    };
    for (const auto& [cards, rank, best] : cases) {
        const std::optional<Hand> hand = HandEvaluator::Evaluate(Cards(cards));
        ASSERT_TRUE(hand) << cards;
        EXPECT_EQ(hand->HandRank, rank) << cards;
        EXPECT_EQ(Names(hand->HighlightCards), best) << cards;
    }
    // Eight cards give no hand at all, although these hold a straight flush.
    EXPECT_FALSE(HandEvaluator::Evaluate(Cards("2s 3s 4s 5s 6s 7s 8s 9s")));
}

TEST(PokerHands, FewCardsAndOmaha) {
    const auto two = Cards("9s 9h");
    // The same two nines are a high card by this overload and a pair when the flag is set.
    EXPECT_EQ(HandEvaluator::Evaluate({}, two[0], two[1])->HandRank, HighCard);
    EXPECT_EQ(HandEvaluator::Evaluate(two, true)->HandRank, OnePair);

    const auto own = Cards("Ah Kc 3d 4s");
    const auto board = Cards("Qh Jh Th 2h");
    // Omaha takes exactly two cards from the hand and three from the board: Ah and Kc with Q, J
    // and T make the straight. A board of two cards therefore gives no hand.
    const std::array hole{own[0], own[1], own[2], own[3]};
    EXPECT_EQ(HandEvaluator::EvaluateForOmaha(board, hole)->HandRank, Straight)
        << "one heart of the player's is no flush";
    EXPECT_FALSE(HandEvaluator::EvaluateForOmaha(Cards("Kh Qh"), hole));
}

TEST(PokerHands, Contests) {
    const auto judge = [](const char* cards) { return *HandEvaluator::Evaluate(Cards(cards)); };
    const std::vector<Hand> hands{judge("2s 2h 3s 3h Kd"), judge("5c 6d 7h 8s 9c"), judge("5s 6h 7d 8c 9d")};
    // The result holds the winners' places in the list; both nine-high straights win, as suits do
    // not break a tie.
    EXPECT_EQ(HandContest::Contest(hands), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(judge("As 2d 3c 4h 5s").Against(judge("2s 3d 4c 5h 6s")), ContestResult::WorseThan);
    EXPECT_EQ(judge("Td Jd Qd Kd Ad").BreakTie(judge("Ts Js Qs Ks As")), ContestResult::Tie);
    EXPECT_EQ(Extensions::GetDisplayName(static_cast<HandRank>(10)), "");
    EXPECT_THROW((void)Extensions::Name(static_cast<HandRank>(10)), std::out_of_range);
}

} // namespace
} // namespace Nimbra::Poker::Shared
