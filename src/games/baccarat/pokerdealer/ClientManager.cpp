/*
 * Runs the Poker Dealer table: it turns server packets into seats, bets, cards and results, and
 * sends the player's choices back. PreStartGame opens the betting, DistributeCards and
 * DistributeCommunityCards only store cards, and StartGame prepares the peek from the stored hand,
 * which must have come by then. DistributeCardsAnimation flies the closed cards round the seats
 * and then lays the community cards, whose fifth card releases the peek. These timed steps run in
 * `_round`, which StartNewGame stops before it clears the table.
 */
#include "games/baccarat/pokerdealer/ClientManager.h"

#include "framework/gameclient/GameClientEntry.h"
#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/baccarat/pokerdealer/PokerDealerClientImplementation.h"
#include "games/baccarat/views/Flight.h"

namespace Nimbra::PokerDealer {
namespace {

using Baccarat::GainColor;
using Baccarat::LossColor;
using Baccarat::ReadHand;
using Tarn::GameClient::GameClientEntry;

/// What each chip button adds: five for "global", five for "casual", five for "usd". Buttons 5 and 11 are never shown.
constexpr std::array<std::int32_t, 17> CoinAmounts{1000, 5000, 10'000, 50'000, 100'000, 0,  10, 50, 100,
                                                   500,  1000, 0,      1,      5,       10, 50, 100};
constexpr Seconds PeekShowsAfter = 1s;
constexpr Seconds PeekTime = 9s;
constexpr Seconds PaymentDelay = 1.5s;
constexpr Seconds CommunityStart = 0.3s;
constexpr Seconds CommunityBefore = 0.15s;
constexpr Seconds CommunityAfter = 0.1s;
// The peek waits until this many community cards lie on the table.
constexpr std::size_t CommunityCount = 5;
constexpr double ClosedCardRate = 10;
constexpr double ClosedCardScale = 0.364;
constexpr double LandedScale = 0.7;
constexpr int Passes = 2;

// Codes up to BackCode are accepted, so a closed card may stand among the five.
TableController::Cards ReadCommunity(const QString& text) {
    return TableController::ReadCards(text, {.Highest = Baccarat::BackCode, .Most = 5});
}

} // namespace

BettingPanel::BettingPanel(TableController::TableManager& table) : SingleBetPanel(table, CoinAmounts) {
    _lastBetButton.OnClick.Subscribe(*this, &BettingPanel::SendLastBetAmount);
}

// Lowers the panel's own ceiling to the whole chips at the player's seat: with a ceiling of 50,000
// and 12,345.67 at the seat, it is 12,345. Without a seat it is 0. The minimum is taken in 64
// bits, so a large balance is cut down before the cast narrows it.
std::int32_t BettingPanel::Ceiling() const {
    const TableController::SeatView* mine = _table.MySeat();
    const std::int64_t money = mine ? mine->money.Truncate().ToInt64() : 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(SingleBetPanel::Ceiling(), money));
}

ClientManager::ClientManager(Component& scene, Platform& platform) : ShoeTable(scene, platform, "peekingCardParent") {
    UseSeats(seat);
    OfferSideBets();
    Betting.OnBet.Subscribe(*this, [this](std::int32_t amount) { Server().SendBetAmount(amount, username); });
    Betting.OnClear.Subscribe(*this, [this] { Server().ClearBet(); });
    Bonus.OnBuy.Subscribe(*this, [this](std::int32_t price) { Server().RequestBuyBonus(price); });
    Bonus.OnCancel.Subscribe(*this, [this] { Server().RequestCancelBonus(); });
    _showCardButton.OnClick.Subscribe(*this, &ClientManager::RequestShowCards);
    _flipCardButton.OnClick.Subscribe(*this, &ClientManager::FlipCard);
    // Only the first tap of a peek is reported; InstantiatePeekingCards resets the flag for the
    // next one.
    _peekRow.OnTapped.Subscribe(*this, [this] {
        if (!std::exchange(_hasTapped, true))
            Server().SendAction();
    });
}

// The cast is unchecked. It relies on the scene entry, which pairs this table with
// PokerDealerClientImplementation.
PokerDealerClientImplementation& ClientManager::Server() const {
    return static_cast<PokerDealerClientImplementation&>(*server);
}

void ClientManager::SetUpRoom(const RoomLimits& limits, const std::vector<int>& coins) {
    Betting.SetUp(limits.minBet, limits.maxBet, coins);
    Bonus.SetRange(limits.minBonus, limits.maxBonus);
}

void ClientManager::RoomDetails(const PokerDealerSequencedPacket::RoomDetailPacket& room) {
    connectionId = room.connectionId;
    // PlayerDetails shows a seat's cards only when this is set, so the room has to be applied
    // before its players.
    isOnGame = room.isOnGame;
    PreStartGame(room.preStartGame ? 1 : 0);
    AssignGameId(room.gameId);
}

void ClientManager::AssignSeatPosition(int seatNumber, const Decimal& sitInMoney, std::int32_t betAmount,
                                       std::int32_t id, const QString& name) {
    TableManager::AssignSeatPosition(seatNumber, sitInMoney, betAmount, id, name);
    if (name.isEmpty())
        seat[seatNumber].Restart();
}

void ClientManager::AssignGameId(std::int32_t gameId) {
    _gameId = gameId;
    _gameIdText.SetText(Tr("^game_id") + u' ' + QString::number(gameId));
}

void ClientManager::PlayerDetails(const PokerDealerSequencedPacket::PlayerDetails& details) {
    const TableController::Cards cards = ReadHand(details.playerCards);
    Seat& place = static_cast<Seat&>(SeatAt(details.seatNumber));
    // The old bet is passed through unchanged, since AssignBetAmount sets the new one below. That
    // method ignores a negative amount, and the old bet then stays.
    place.Assign(details.connectionId, details.username, details.money, place.betAmount);
    place.submittedCards = details.submittedCards;
    AssignBetAmount(details.seatNumber, details.betAmount);
    if (details.reservedTimer > 0)
        place.SetReservedText(true, details.reservedTimer);
    if (isOnGame && details.isPlaying) {
        // A player in the round whose cards are not given is shown with closed ones.
        if (cards.empty())
            place.ShowClosedCards();
        else
            place.ShowOpenCards(cards, TrIfKey(details.handRank) + u' ' + details.rank);
    }
    SetSeatButton();
}

void ClientManager::TableDetails(const PokerDealerSequencedPacket::TableDetailPacket& table) {
    LayOutTable(table.playerCard, table.bankerCard, table.playerPoint, table.bankerPoint);
}

// Any value but BettingOpens ends the betting. When it opens while seat 0 is taken and IsDealer()
// holds, `preStartGame` keeps its value and no panel is shown. `isPlaying` is cleared in every
// case, so a player has to join each round anew.
void ClientManager::PreStartGame(std::uint8_t preStartPacket) {
    if (preStartPacket != BettingOpens) {
        preStartGame = false;
    } else if (!(seat[0].IsTaken() && IsDealer())) {
        preStartGame = true;
        if (isSitting)
            _bettingPanel.Show();
        const Seat* mine = static_cast<Seat*>(MySeat());
        // The automatic bet repeats the last one, but only for a seated player who is not away and
        // whose seat holds the minimum.
        if (mine && !isAway && Betting.IsAutomatic() && MySeatHoldsMinimum())
            Betting.SendLastBetAmount();
    }
    isPlaying = false;
}

// A negative amount changes nothing; zero is stored and shown like any other bet.
void ClientManager::AssignBetAmount(int seatNumber, std::int32_t betAmount) {
    Seat& place = static_cast<Seat&>(SeatAt(seatNumber));
    if (betAmount < 0)
        return;
    place.betAmount = betAmount;
    place.ShowBetAmount(betAmount, agentName);
}

// Nothing is drawn yet: the hand waits here until StartGame builds the peek from it.
void ClientManager::DistributeCards(const QString& cardDetails) {
    TableController::Cards cards = ReadHand(cardDetails);
    audioSource.Play(Sound::Deal);
    _rankInNumberCards = std::move(cards);
}

void ClientManager::StartGame() {
    preStartGame = false;
    isOnGame = true;
    if (MySeat() && !isAway) {
        // Joining comes first, because the peek is built only while `isPlaying` holds.
        JoinRound();
        InstantiatePeekingCards();
    }
    _bettingPanel.Hide();
    Bonus.HideBar();
}

/// Only with this round's cards.
void ClientManager::InstantiatePeekingCards() {
    // StartNewGame empties the stored hand, so an empty one means that no cards have come for this
    // round.
    if (!isPlaying || _rankInNumberCards.empty())
        return;
    _hasTapped = false;
    _peekRow.Build(_rankInNumberCards, true);
    _round.Add(ShowPeekingCard());
}

Routine ClientManager::ShowPeekingCard() {
    Log::Line("Prepare ShowPeekingCard");
    // Counts the cards laid on the table, not those received, so the peek cannot open before the
    // community deal is done. With fewer than five it goes on waiting until StartNewGame stops
    // `_round`.
    co_await WaitUntil([this] { return _communityCards.size() >= CommunityCount; });
    Log::Line("Show ShowPeekingCard");
    co_await Wait(PeekShowsAfter);
    _peekingCard.Show();
    co_await Wait(PeekTime);
    _peekingCard.Hide();
}

// Closes the panel early. The timer in ShowPeekingCard runs on and merely hides the panel again at
// its end.
void ClientManager::RequestShowCards() {
    _peekingCard.Hide();
    Server().ShowCards();
}

// Every press sends an action, whereas taps on the row send one for the whole peek.
void ClientManager::FlipCard() {
    _round.Add(_peekRow.FlipCardWithDelay());
    Server().SendAction();
}

// Only stores the cards; InstantiateCommunityCardsDelay lays them once the closed cards have been
// sent out.
void ClientManager::DistributeCommunityCards(const QString& cardDetails) {
    TableController::Cards cards = ReadCommunity(cardDetails);
    if (!cards.empty())
        audioSource.Play(Sound::Deal);
    _rankInNumberCommunityCards = std::move(cards);
}

void ClientManager::DistributeCardsAnimation(const Decimal& delay) {
    const double seconds = delay.ToDouble();
    // The delay is spent before each closed card, so it sets the length of the deal: four seats at
    // 0.2 s make eight cards in 1.6 s.
    Require(seconds >= 0 && seconds <= 10, "The delay between two cards is out of range.");
    _round.Add(DistributeClosedCards(Seconds(seconds)));
}

/// Twice round the table, to every seat that bet and to the dealer.
Routine ClientManager::DistributeClosedCards(Seconds delay) {
    for (int pass = 0; pass < Passes; ++pass) {
        for (Seat& place : seat) {
            // The seat number is the distance from the first seat, which requires the seats to lie
            // side by side in memory.
            const int seatNumber = static_cast<int>(&place - &seat[0]);
            if (!place.IsTaken() || place.isAway || (place.betAmount <= 0 && seatNumber != 0))
                continue;
            co_await Wait(delay);
            // The player may have left or gone away during the wait, so the seat is checked again
            // before a card flies to it.
            if (!place.IsTaken() || place.isAway)
                continue;
            audioSource.Play(Sound::Deal);
            const Handle<Component> card = _closedCardTemplate.Spawn(_tableLayer);
            card->SetWorldPosition(_cardSource.WorldPosition());
            card->SetScale(ClosedCardScale);
            // The seat gets its closed card only when the flying one arrives and is removed, so
            // the two are not counted side by side.
            Baccarat::ApproachAcrossOrUp(*this, card, place.CardRow().WorldPosition(), ClosedCardRate, [card, &place] {
                card.Despawn();
                place.AddClosedCard();
            });
        }
    }
    // Starts when the last closed card has been sent off, not when it has landed.
    _round.Add(InstantiateCommunityCardsDelay());
}

Routine ClientManager::InstantiateCommunityCardsDelay() {
    // Removing the old cards also brings back to zero the count that ShowPeekingCard waits on.
    for (const Handle<Baccarat::TableCard>& card : std::exchange(_communityCards, {}))
        card.Despawn();
    co_await Wait(CommunityStart);
    // Copied after the first wait, so cards stored up to then are used, and a later packet cannot
    // change the list in the middle of the loop. Each card takes 0.25 s, which puts the fifth on
    // the table 1.45 s after the start.
    const TableController::Cards cards = _rankInNumberCommunityCards;
    for (const TableController::Card card : cards) {
        co_await Wait(CommunityBefore);
        AddCommunityCard(card.rankInNumber, true);
        co_await Wait(CommunityAfter);
    }
}

void ClientManager::AddCommunityCard(int code, bool turnsUp) {
    audioSource.Play(Sound::Flip);
    _communityCards.push_back(_cardTemplate.Spawn(_communityCardParent, code));
    if (turnsUp)
        _communityCards.back()->TurnUp();
}

// Lays the community cards at once, without the timed deal. An empty text clears the stored cards
// but leaves those on the table where they are.
void ClientManager::ShowCommunityCards(const QString& cardDetails) {
    TableController::Cards cards = ReadCommunity(cardDetails);
    _rankInNumberCommunityCards = cards;
    if (cards.empty())
        return;
    audioSource.Play(Sound::Deal);
    for (const Handle<Baccarat::TableCard>& card : std::exchange(_communityCards, {}))
        card.Despawn();
    for (const TableController::Card card : cards)
        AddCommunityCard(card.rankInNumber, true);
}

void ClientManager::ShowCards(const PokerDealerSequencedPacket::ShowCardsPacket& shown) {
    const TableController::Cards cards = ReadHand(shown.stringOfCards);
    Seat& place = static_cast<Seat&>(SeatAt(shown.seatNumber));
    place.ShowOpenCards(cards, TrIfKey(shown.handRank) + u' ' + shown.handDetail);
    // The bonus animation waits for the player's own cards to be shown, and only the first stored
    // code is played.
    if (&place == MySeat() && !_winBonus.empty())
        Bonus.WinBonus(_winBonus.front());
}

// Seat 0 gets only its amount, without coins. At the other seats losses are settled at once and
// gains 1.5 s later: with -500 at seat 3 and 800 at seat 4, the loss is shown first.
void ClientManager::ScoringResult(int seatNumber, const Decimal& amount) {
    Seat& place = static_cast<Seat&>(SeatAt(seatNumber));
    ClearSubmittedMarks();
    if (seatNumber == 0) {
        place.ShowWinLoseAmountFor(MoneyText(amount), amount >= 0 ? GainColor : LossColor, Seat::ResultTime);
    } else if (amount >= 0) {
        _round.Add(DelayAnimateCoins(seatNumber, amount));
    } else {
        place.ShowWinLoseAmountFor(MoneyText(amount), LossColor, Seat::ResultTime);
        place.AnimateCoins(true);
        audioSource.Play(Sound::Chips);
    }
}

// The amount is taken by value because the routine outlives the call that started it. A new round
// that begins during the wait drops the payment animation.
Routine ClientManager::DelayAnimateCoins(int seatNumber, Decimal amount) {
    co_await Wait(PaymentDelay);
    Seat& place = seat[seatNumber];
    place.ShowWinLoseAmountFor(MoneyText(amount), GainColor, Seat::ResultTime);
    place.AnimateCoins(false);
    audioSource.Play(Sound::Chips);
}

void ClientManager::AssignCardDetails(int seatNumber, const QString& cardInString) {
    TableController::Cards cards = TableController::ReadCards(cardInString, {.Most = 13});
    Seat& place = static_cast<Seat&>(SeatAt(seatNumber));
    place.cardInString = cardInString;
    place.rankInNumberCards = std::move(cards);
    ClearCards();
}

// Draws nothing; it only logs how many cards each seat with a card text holds.
void ClientManager::OpenCard() {
    for (int seatNumber = 0; seatNumber < seat.Count(); ++seatNumber) {
        const Seat& place = seat[seatNumber];
        if (!place.cardInString.isEmpty())
            Log::Line(QString("Seat%1 holds %2 cards").arg(seatNumber).arg(place.rankInNumberCards.size()));
    }
}

// Takes the cards off the table, along with the closed ones still in flight. The stored hand and
// community cards are kept, so this can also run in the middle of a round, as AssignCardDetails
// does.
void ClientManager::ClearCards() {
    for (Seat& place : seat)
        place.ClearCards();
    for (const Handle<Baccarat::TableCard>& card : std::exchange(_communityCards, {}))
        card.Despawn();
    ClearRow(_playerHand);
    ClearRow(_bankerHand);
    _peekRow.Clear();
    _closedCardTemplate.DespawnAll();
}

void ClientManager::StartNewGame() {
    TableManager::StartNewGame();
    // Stopped before anything is cleared, or a deal still running would lay cards on the emptied
    // table.
    _round.StopAll();
    Betting.EndRound();
    // The routine that would have hidden the panel has just been stopped, so it is hidden here.
    _peekingCard.Hide();
    _rankInNumberCards.clear();
    _winBonus.clear();
    ClearHands();
    ClearCards();
    Bonus.ClearDetail();
}

/// Standing up also gives up the bonus.
void ClientManager::OnStoodUp() {
    Betting.Forget();
    Bonus.CancelBuyBonus();
}

void ClientManager::UpdateButtons() {
    TableManager::UpdateButtons();
    // Closes the panel for a player who has stood up or who fills the dealer's place, even if the
    // betting is still open.
    if (!isSitting || (seat[0].IsTaken() && IsDealer()))
        _bettingPanel.Hide();
}

void ClientManager::Redraw() {
    ShoeTable::Redraw();
    // The label stays hidden until a game number above zero has been assigned.
    _gameIdText.SetShown(_gameId > 0);
}

} // namespace Nimbra::PokerDealer
