/*
 * Turns a room's numbers into what the buy-in dialog shows and allows. BuyInTermsOf chooses one of
 * a few shapes by game: plain minimum, minimum with maximum, or terms with a dealer's seat.
 * BuyInStepsOf separately chooses the slider's steps from the currency, the rank and whether the
 * game is poker.
 */
#include "lobby/join/BuyInTerms.h"

#include "framework/SharedState.h"
#include "framework/ui/Extensions.h"
#include "lobby/Games.h"

namespace Nimbra::MainClient {
namespace {

using Extensions::ToStringWithCommas;

constexpr std::int64_t CasualStep = 10;
constexpr std::int64_t SmallestStep = 1000;

BuyInTerms From(std::int64_t minimum) {
    return {.Minimum = minimum, .First = {"^minimum_buyin", ToStringWithCommas(minimum)}};
}

// When the account's chips are forced as the maximum, the second line is left out, since the room
// then has no maximum of its own to show.
BuyInTerms BetweenLimits(const RoomModel2& room, const Decimal& accountChips) {
    BuyInTerms terms = From(room.MinimumBuyIn);
    terms.OffersFastRoom = true;
    terms.Maximum = room.ForceUseAccountChipsAsMaximum ? accountChips : room.MaximumBuyIn;
    if (!room.ForceUseAccountChipsAsMaximum)
        terms.Second = {"^maximum_buyin", ToStringWithCommas(room.MaximumBuyIn)};
    return terms;
}

// The first line carries two figures: a minimum of 1,000 and a Dealer of 50,000 read "1,000 /
// 50,000", and the note tells whose each is.
BuyInTerms AgainstBanker(const RoomModel2& room, std::optional<BuyInTerms::DealerSeat> dealer) {
    BuyInTerms terms = From(room.MinimumBuyIn);
    terms.Dealer = dealer;
    terms.First.Amount += " / " + ToStringWithCommas(room.Dealer);
    terms.First.NoteKey = "^buy_in_player_banker";
    terms.Second = {"^maximum_bet", ToStringWithCommas(room.MaxBet)};
    return terms;
}

BuyInTerms WithDealerSeat(std::int64_t minimum, BuyInTerms::DealerSeat dealer) {
    BuyInTerms terms = From(minimum);
    terms.Dealer = dealer;
    terms.Second = {"^minimum_dealer", ToStringWithCommas(dealer.Minimum)};
    return terms;
}

// Ranks count from 1, so rank 2 gives 5000. A rank outside 1 to 4 gives 0, which means no step.
std::int64_t StepOfRank(std::int32_t rank) {
    constexpr std::array<std::int64_t, 4> steps{SmallestStep, 5000, 10'000, 50'000};
    return rank >= 1 && rank <= std::ssize(steps) ? steps[static_cast<std::size_t>(rank - 1)] : 0;
}

} // namespace

BuyInTerms BuyInTermsOf(const RoomModel2& room, const Decimal& accountChips) {
    const std::int64_t maximum = room.MaximumBuyIn;
    using enum GameType;
    switch (room.GameType) {
    case Poker:
    case OmahaPoker:
    case PrivatePoker:
    case SuperTen:
    case DominoPlayer: return BetweenLimits(room, accountChips);
    case DominoDealer: return AgainstBanker(room, std::nullopt);
    case Ceme:
    case BandarSakong: return AgainstBanker(room, {{room.Dealer, room.MinimumBuyIn}});
    // Here the room's maximum buy-in serves as the opening minimum, and as the minimum after
    // unticking the dealer box.
    case CapsaDealer: return WithDealerSeat(maximum, {room.Dealer, maximum});
    // With a minimum of 1,000 and a maximum of 20,000 the slider opens at 1,000, the dealer's seat
    // needs 200,000, and unticking the box leaves 20,000.
    case BaccaratDealer: return WithDealerSeat(room.MinimumBuyIn, {maximum * 10, maximum});
    case PokerDealer: return WithDealerSeat(room.MinimumBuyIn, {maximum * 8, maximum});
    case ThreeCardPokerDealer: return WithDealerSeat(room.MinimumBuyIn, {room.Dealer, room.MinimumBuyIn});
    case CapsaPlayer:
    // Widened before multiplying, because a stake of 50,000,000 gives 5,000,000,000, which does
    // not fit in 32 bits.
    case BigTwo: return From(std::int64_t{room.Stake} * 100);
    case Baccarat:
    case ThreeCardPokerPlayer:
    case CemeAdu: return From(room.MinimumBuyIn);
    default: throw std::out_of_range("gameType");
    }
}

BuyInSteps BuyInStepsOf(const RoomModel2& room, const QString& agentName) {
    const bool isPoker = IsPoker(room.GameType);
    const std::int64_t rankStep = StepOfRank(room.RoomRank);
    if (agentName == CurrencyServer::Global)
        return isPoker ? BuyInSteps{rankStep, rankStep} : BuyInSteps{SmallestStep, SmallestStep};
    if (agentName == CurrencyServer::Usd) {
        // Rank 4 is not rounded: poker still gets a button step of 50,000 there, and the other
        // games get 1000.
        const std::int64_t rounding = room.RoomRank <= 3 ? rankStep : 0;
        // A button step below the rounding step would be rounded straight back.
        return {rounding, isPoker ? rankStep : std::max(rounding, SmallestStep)};
    }
    // In the remaining currencies the button moves by 10, except for poker at a rank without a
    // step, where it is 0. Only casual amounts are rounded.
    return {agentName == CurrencyServer::Casual ? CasualStep : 0, isPoker && rankStep == 0 ? 0 : CasualStep};
}

} // namespace Nimbra::MainClient
