/*
 * Runs the player's view of a Baccarat round. The opening of betting clears the last submission
 * and may repeat the last bet; a deal is stored, and `StartGame` closes betting and begins a timed
 * peek for a player with a stake, after which the hands are laid out. `OpenCard` starts the seats'
 * own cards, and `StartNewGame` clears the table. The timed routines are kept in `_round`, so that
 * one call ends them together.
 */
#include "games/baccarat/ClientManager.h"

#include "framework/gameclient/GameClientEntry.h"
#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/baccarat/BaccaratClientImplementation.h"

namespace Nimbra::Baccarat {
namespace {

using TableController::SeatView;
using Tarn::GameClient::GameClientEntry;

/// A side bet's gain, or nothing, is red with a "+".
constexpr QColor SideBetGainColor{255, 0, 0};
constexpr Seconds PeekShowsAfter = 1.5s;
constexpr Seconds PeekTime = 6.5s;
/// From this width over height on, only the first peek card shows.
constexpr double WideScreen = 1.7;

} // namespace

ClientManager::ClientManager(Component& scene, Platform& platform) : ShoeTable(scene, platform, "CardParent") {
    UseSeats(seat);
    OfferSideBets();
    Betting.OnBet.Subscribe(*this, [this](const Bets& bets) { Server().SendBetAmount(bets, username); });
    Betting.OnClear.Subscribe(*this, [this] { Server().ClearBet(); });
    History.OnNewShoe.Subscribe(*this, [this] { ShowNewRound(); });
    _showCardButton.OnClick.Subscribe(*this, &ClientManager::ShowCard);
    _flipCardButton.OnClick.Subscribe(*this, &ClientManager::FlipCard);
    _peekRow.OnTapped.Subscribe(*this, &ClientManager::FlipCard);
}

BaccaratClientImplementation& ClientManager::Server() const {
    // The cast is unchecked: it relies on `server` pointing at a `BaccaratClientImplementation` by
    // the time a bet is sent or cleared.
    return static_cast<BaccaratClientImplementation&>(*server);
}

void ClientManager::SetUpRoom(const RoomLimits& limits) {
    baccaratDealer = limits.baccaratDealer;
    Set("seatCount", baccaratDealer ? 9 : 8);
    UseSeatCount(baccaratDealer ? 9 : 8);
    Betting.UpdateChosenCoin(FirstChosenCoin(agentName, limits.minBet));
    Betting.SetUp(limits.minBet, limits.maxBet, CoinsOf(agentName, limits.minBet, limits.maxBet));
}

void ClientManager::PlayerDetails(const BaccaratSequencedPacket::PlayerDetails& details) {
    // The cast holds because `UseSeats` was given `seat`, whose elements are of type `Seat`.
    Seat& place = static_cast<Seat&>(SeatAt(details.seatNumber));
    place.Assign(details.connectionId, details.username, details.money, details.betAmount);
    place.submittedCards = details.submittedCards;
    if (details.reservedTimer > 0)
        place.SetReservedText(true, details.reservedTimer);
    SetSeatButton();
}

void ClientManager::TableDetails(const BaccaratSequencedPacket::TableDetailPacket& table) {
    LayOutTable(table.playerCard, table.bankerCard, table.playerPoint, table.bankerPoint);
}

void ClientManager::PreStartGame(std::uint8_t preStartPacket) {
    if (preStartPacket == BettingOpens) {
        // Also for the banker, who may have bet before taking the seat.
        Betting.submittedBet = false;
        // In a dealer room the holder of seat 0 is the banker and gets no betting time; in the
        // other kind of room seat 0 bets like the rest.
        if (!(baccaratDealer && connectionId == seat[0].connectionId)) {
            preStartGame = true;
            if (isSitting) {
                _bettingPanel.Show();
                if (Betting.IsAutomatic())
                    Betting.SendLastBetAmount();
            }
        }
    } else {
        preStartGame = false;
    }
    // Cleared in both phases; `StartGame` sets it again for a player with a stake or in seat 0.
    isPlaying = false;
}

void ClientManager::DistributeCards(const QString& cardDetails) {
    // Reading comes first: if it throws, no sound plays and the stored hand stays as it was.
    TableController::Cards cards = ReadHand(cardDetails);
    audioSource.Play(Sound::Deal);
    _cardInString = cardDetails;
    _rankInNumberCards = std::move(cards);
}

void ClientManager::StartGame() {
    preStartGame = false;
    isOnGame = true;
    // With no stake and a seat such as 3, the flag stays false, as `PreStartGame` left it, and
    // `InstantiateCards` gives no peek. Seat 0 counts as playing without a bet.
    if (Betting.Total() > 0 || MySeatNumber() == 0)
        isPlaying = true;
    Betting.CheckBetRequirement();
    _bettingPanel.Hide();
    if (MySeat() && !_cardInString.isEmpty() && !isAway) {
        GameClientEntry::reconnectable = true;
        InstantiateCards();
    }
}

void ClientManager::InstantiateCards() {
    if (HoldsBankerSeat() || !isPlaying)
        return;
    _peekRow.Build(_rankInNumberCards, Services.Input.ScreenAspect() >= WideScreen);
    // Held twice: `_round` stops it with the rest of the round, and `_peek` lets `ClosePeek` stop
    // it alone.
    _peek = _round.Add(ShowPeekingCard());
}

Routine ClientManager::ShowPeekingCard() {
    ShowPoints(false);
    co_await Wait(PeekShowsAfter);
    _peekingCard.Show();
    co_await Wait(PeekTime);
    ShowPoints(true);
    // If `ShowCard` has already closed the peek and laid out the hands, this test keeps them from
    // being laid out a second time.
    if (_peekingCard.IsShown()) {
        _peekingCard.Hide();
        InstantiateHand(_playerHand, true);
        InstantiateHand(_bankerHand, true);
    }
}

void ClientManager::ShowCard() {
    ShowPoints(true);
    _peekingCard.Hide();
    InstantiateHand(_playerHand, true);
    InstantiateHand(_bankerHand, true);
}

void ClientManager::FlipCard() {
    _round.Add(_peekRow.FlipCardWithDelay());
}

void ClientManager::ClosePeek() {
    _peek.Stop();
    _peekingCard.Hide();
    // A routine stopped midway never reaches its own `ShowPoints(true)`, so the points would stay
    // hidden without this.
    ShowPoints(true);
}

void ClientManager::ScoringResult(int seatNumber, const Decimal& amount) {
    Seat& place = static_cast<Seat&>(SeatAt(seatNumber));
    ClearSubmittedMarks();
    // Only an amount above zero gets `GainColor`; 0 falls to `LossColor`, whereas a side bet of 0
    // is shown as a gain.
    place.ShowWinLoseAmountFor(MoneyText(amount), amount > 0 ? GainColor : LossColor, Seat::ResultTime);
}

void ClientManager::SideBetResult(int seatNumber, const Decimal& moneyAmount) {
    SeatView& place = SeatAt(seatNumber);
    if (moneyAmount >= 0)
        place.ShowWinLoseAmountDelay(u'+' + MoneyText(moneyAmount), SideBetGainColor);
    else
        place.ShowWinLoseAmountDelay(MoneyText(moneyAmount), LossColor);
}

void ClientManager::AssignCardDetails(int seatNumber, const QString& cardInString, const QString& handRanksInString) {
    Seat& place = static_cast<Seat&>(SeatAt(seatNumber));
    place.SetHand(cardInString, TableController::ReadCards(cardInString, {.Most = 13}), handRanksInString);
    ClearCards();
}

/// The closed cards in the middle wait for the next deal.
void ClientManager::ClearCards() {
    for (Seat& place : seat)
        place.RemoveCards();
    ClearRow(_playerHand);
    ClearRow(_bankerHand);
    _peekRow.Clear();
}

void ClientManager::OpenCard() {
    for (int seatNumber = 0; seatNumber < std::ssize(Seats()); ++seatNumber) {
        Seat& place = seat[seatNumber];
        // The skip matters for the log as well: splitting an empty string gives a list of one, so
        // an empty seat would count one card.
        if (place.cardInString.isEmpty())
            continue;
        Log::Line(
            QString("Seat%1 Length RankInNumberCards : %2").arg(seatNumber).arg(place.cardInString.split(u' ').size()));
        _round.Add(place.InstantiateCardsWithDelay());
    }
}

void ClientManager::StartNewGame() {
    TableManager::StartNewGame();
    // Stops the routines before the clearing below; a peek still running could otherwise lay out
    // the hands again afterwards.
    _round.StopAll();
    ClosePeek();
    Betting.ClearTable();
    ClearHands();
    // `StartGame` tests this string, so a round without a new deal starts no peek.
    _cardInString.clear();
    _peekRow.Clear();
    // The closed cards in the middle wait for the next deal; those in flight go.
    for (const Handle<Component>& card : _closedCardTemplate.All()) {
        if (std::ranges::find(_middleCards, card) == _middleCards.end())
            card.Despawn();
    }
}

bool ClientManager::CanStandUp() const {
    // A submitted bet holds the player in the seat until the flag is cleared, as `PreStartGame`
    // does when betting opens again.
    return TableManager::CanStandUp() && !Betting.submittedBet;
}

/// The panel opens with the betting time and closes when the round starts; it also closes for a player who stands up,
/// or who has taken the banker's seat in between.
void ClientManager::UpdateButtons() {
    TableManager::UpdateButtons();
    if (!isSitting || !preStartGame || HoldsBankerSeat())
        _bettingPanel.Hide();
}

} // namespace Nimbra::Baccarat
