// The stand-in site shares these packets and rules, so only literal bytes and hands written out can show a fault.

#include "engine/platform/Localization.h"
#include "games/sakong/controls/BetActionBar.h"
#include "games/sakong/protocol/Packets.h"
#include "games/sakong/table/ChipStacks.h"
#include "room/sakong/HandRules.h"
#include "room/sakong/SakongViews.h"
#include "support/Layout.h"

#include <gmock/gmock.h>

namespace Nimbra::BandarSakong {
namespace {

using namespace Shared;
using namespace Sakong::Shared;
using Testing::ExpectLayout;
using Testing::Hex;

// Numbers travel with the high byte first, so 1000 is 000003E8, and a card is one byte holding its
// id, so 51 is 33.
TEST(BandarSakongPackets, HaveTheirLayouts) {
    ExpectLayout(SubmitBetPacket{3, 1000}, "03 000003E8");
    AllGameStartPacket start{.gameId = 7};
    // The eight flags stand for seats 1 to 8 in order, so the first and the last set here are seat
    // 1's and seat 8's.
    start.IsParticipant = {true, false, false, false, false, false, false, true};
    ExpectLayout(start, "00000007 01 00 00 00 00 00 00 01");
    ExpectLayout(HandCardPacket{2, {0, 22, 51}, 9}, "02 00 16 33 09");
    ExpectLayout(ParticipantGameStartPacket{{12, 25, 38}}, "0C 19 26");
    // A decimal takes four words, the lowest first. For -5 they are the magnitude 5, two zero
    // words and a last word whose top bit is the sign.
    ExpectLayout(ShowWinAmountPacket{4, -5}, "04 00000005 00000000 00000000 80000000");
    ExpectLayout(WinFreeJackpotPacket{JackpotHand::QQQ, 5000}, "03 00001388");
    ExpectLayout(FakeFreeJackpotPacket{1, 2}, "00000001 00000002");
}

// The packet has no flag for seat 0, so a seat reads the flag one place before its number: seat 8
// reads the last. Seat 9 lies past the end and must answer false.
TEST(BandarSakongPackets, SeatZeroIsAlwaysDealtIn) {
    AllGameStartPacket start;
    start.IsParticipant.back() = true;
    EXPECT_THAT((std::array{start.TakesPart(0), start.TakesPart(1), start.TakesPart(8), start.TakesPart(9)}),
                testing::ElementsAre(true, false, true, false));
}

// Builds a card from a rank letter and a suit letter, with T for ten. The id is the suit's place
// times 13 plus the rank's place, so "Qh" is 1 * 13 + 10 = 23. The order of both strings is
// therefore part of the rule.
Card CardOf(const char* text) {
    static const QString ranks = "23456789TJQKA";
    static const QString suits = "shcd";
    return Card{static_cast<int>(suits.indexOf(QChar(text[1])) * 13 + ranks.indexOf(QChar(text[0])))};
}

TEST(SakongRules, RankHands) {
    // Aces count 1, tens and pictures 10, and the last digit of the sum gives the rank: 7 + 8 + 9
    // = 24 is Value4. Sums of 20 and 30 are ValueTen, while A 4 5, exactly 10, is SuperTen. Three
    // pictures rank apart from their sum, but three aces are a plain Value3.
    const std::vector<std::pair<std::array<const char*, 3>, HandRank>> cases{
        {{"Js", "Qh", "Kd"}, HandRank::ThreePicture}, {{"Ks", "Kh", "Kc"}, HandRank::ThreePictureSameValue},
        {{"Ts", "Jh", "Qd"}, HandRank::ValueTen},     {{"As", "4h", "5d"}, HandRank::SuperTen},
        {{"As", "9h", "Kd"}, HandRank::ValueTen},     {{"2s", "3h", "4d"}, HandRank::Value9},
        {{"As", "Ah", "Ad"}, HandRank::Value3},       {{"7s", "8h", "9d"}, HandRank::Value4},
    };
    for (const auto& [cards, rank] : cases) {
        const Hand hand = HandEvaluator::Evaluate(CardOf(cards[0]), CardOf(cards[1]), CardOf(cards[2]));
        EXPECT_EQ(hand.handRank, rank) << cards[0] << cards[1] << cards[2];
    }
    EXPECT_EQ(HandEvaluator::EvaluateTwoCard(CardOf("As"), CardOf("9d")), HandRank::ValueTen);
    EXPECT_EQ(HandEvaluator::EvaluateTwoCard(CardOf("As"), CardOf("Ad")), HandRank::Value2);
    // A sum of 0 is refused rather than read as a ten.
    EXPECT_THROW(HandEvaluator::GetHandRankFromSum(0), std::out_of_range);
    EXPECT_EQ(Sakong::Shared::Extensions::GetValuePoint(HandRank::ThreePicture), 10);
    EXPECT_EQ(Sakong::Shared::Extensions::Name(HandRank::ThreePictureSameValue), "Three Picture Same Value");
    // The cast makes a value that is no rank, which must throw and not yield an empty or wrong
    // name.
    EXPECT_THROW(Sakong::Shared::Extensions::Name(static_cast<HandRank>(13)), std::out_of_range);
    EXPECT_EQ(CardOf("Qh").ToString(), "Suit: Hearts Rank: Queen");
}

TEST(SakongRules, ChooseTheBestHand) {
    // The rank is given, not worked out from the cards, so that hands can be made equal in rank
    // and differ in the one card named.
    const auto hand = [](HandRank rank, const char* best) {
        return Hand(rank, CardOf(best), CardOf("2c"), CardOf("3c"));
    };
    // Equal rank and equal Kings leave the suit to decide, spades over hearts. The winner stands
    // second, so its place in the list cannot be the reason.
    const std::vector<Hand> sevens{hand(HandRank::Value7, "Kh"), hand(HandRank::Value7, "Ks")};
    EXPECT_EQ(HandContest::GetBestHandSuper10(sevens).card1, CardOf("Ks"));
    // The card's value goes before its suit: the King of diamonds beats the Queen of spades.
    const std::vector<Hand> queenAndKing{hand(HandRank::Value7, "Qs"), hand(HandRank::Value7, "Kd")};
    EXPECT_EQ(HandContest::GetBestHandSuper10(queenAndKing).card1, CardOf("Kd"));
    // The first of the best rank, not the first of the list.
    const std::vector<Hand> mixed{hand(HandRank::Value2, "Ks"), hand(HandRank::Value9, "Qh"),
                                  hand(HandRank::Value9, "Kd")};
    // The King of diamonds would win a comparison of cards, so the Queen shows that this call
    // leaves ties in list order, unlike GetBestHandSuper10.
    EXPECT_EQ(HandContest::GetBestHand(mixed).card1, CardOf("Qh"));
    EXPECT_THROW(HandContest::GetBestHand(std::span<const Hand>()), std::invalid_argument);
    // Aces count below Twos within a hand.
    EXPECT_FALSE(Hand(HandRank::Value4, CardOf("As"), CardOf("2c"), CardOf("Ad"))
                     .IsBetterHandThan(hand(HandRank::Value4, "3h")));
}

TEST(SakongBadges, HaveFourLanguagesOfTheirOwnAndEnglishForTheRest) {
    using Sakong::Client::WinnerValueView;
    // The one instance is shared by every test in the process, so the language set in the loop
    // must be put back at the end.
    Localization& localization = Localization::Instance();
    const QString english = localization.Table().LookUp(Language::EN, "^sakong_rank_10");
    const std::vector<std::pair<Language, QString>> cases{
        {Language::EN, english},
        {Language::ID, english},
        {Language::TH, localization.Table().LookUp(Language::TH, "^sakong_rank_10")},
        {Language::PT, localization.Table().LookUp(Language::PT, "^sakong_rank_10")},
    };
    for (const auto& [language, badge] : cases) {
        // The badge follows the current language, so this must come before the lookup.
        localization.SetLanguage(language);
        EXPECT_EQ(WinnerValueView::GetSpriteOfHandRank(HandRank::SuperTen), badge)
            << LanguageCode(language).toStdString();
    }
    // Without this the loop would also pass if the Thai entry were merely the English badge.
    EXPECT_NE(cases[2].second, english);
    EXPECT_THROW(WinnerValueView::GetSpriteOfHandRank(static_cast<HandRank>(13)), std::out_of_range);
    localization.SetLanguage(Language::EN);
}

TEST(SakongRules, ADeckDealsFiftyTwoCards) {
    Deck deck = Deck::NormalDeck();
    std::set<int> seen;
    // A set drops repeats, so a card dealt twice would leave fewer than 52 ids. The next draw must
    // throw instead of starting the deck again.
    for (int card = 0; card < Card::DeckSize; ++card)
        seen.insert(deck.GetNextCard().Id);
    EXPECT_EQ(seen.size(), 52);
    EXPECT_THROW(deck.GetNextCard(), DeckOutOfCardException);
}

TEST(BandarSakongChips, FollowTheRoomsMoney) {
    using Rule = Client::ChipsStackViewSpawner::Rule;
    const auto texts = [](const Decimal& amount, Rule rule) {
        QStringList chips;
        for (const auto& chip : Client::ChipsStackViewSpawner::ChipsFor(amount, rule))
            chips << chip.text;
        return chips.join(' ');
    };
    // The largest chips go first, and what is left under the smallest becomes one chip of its own:
    // 1000, two 100s, three 10s, four 1s and 0.56.
    EXPECT_EQ(texts("1234.56"_m, Rule::Usd), "1000 100 100 10 10 10 1 1 1 1 0.56");
    EXPECT_EQ(texts(2'750'300, Rule::Thousands), "1M 1M 500K 100K 100K 50K 300");
    // An amount below the smallest chip of the rule is a single chip bearing that amount.
    EXPECT_EQ(texts(999, Rule::Thousands), "999");
    EXPECT_EQ(texts(7, Rule::Casual), "5 1 1");
    EXPECT_EQ(texts(0, Rule::Usd), "");
    // Twenty chips of 1M would be needed, but a stack stops at 15, so a full one no longer adds up
    // to its bet.
    EXPECT_EQ(Client::ChipsStackViewSpawner::ChipsFor(20'000'000, Rule::Thousands).size(), 15);
    EXPECT_EQ(Client::ChipsStackViewSpawner::ChipsFor(Decimal(std::int64_t{1} << 50), Rule::Casual).size(), 15)
        << "a huge bet asks for no huge queue";
}

// The first three amounts are one, two and three times the minimum, the fourth is half the maximum
// and the last the maximum itself. With 1001 the half, 500.5, comes out as 500, while the last
// button keeps the exact limit.
TEST(BandarSakongBar, OffersFiveAmounts) {
    using Client::BetActionViewController;
    EXPECT_THAT(BetActionViewController::AmountsOf(100, 1000), testing::ElementsAre(100, 200, 300, 500, 1000));
    EXPECT_THAT(BetActionViewController::AmountsOf(100, 1001), testing::ElementsAre(100, 200, 300, 500, 1001));
}

} // namespace
} // namespace Nimbra::BandarSakong
