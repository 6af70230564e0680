// The deal of the two hands, card by card or at once, and the closed cards that wait in the middle.

#include "framework/ui/Art.h"
#include "games/baccarat/ClientManager.h"
#include "games/baccarat/views/Flight.h"

namespace Nimbra::Baccarat {
namespace {

// One card's step in the deal. Flights and rows both run on it, so a card is laid in its row as
// the closed card reaches the hand.
constexpr Seconds CardStep = 0.3s;
constexpr Seconds MiddleStep = 0.15s;
constexpr Seconds LateRemoval = 0.5s;
constexpr std::size_t ThirdCard = 3;

} // namespace

// `first` makes this true at most once until ClearHands resets it: a hand already laid face down
// comes out face up the next time it is laid.
bool ClientManager::LaysFaceDown(const Hand& hand, bool countsPairs) const {
    return Betting.HasHandBet(countsPairs) && !hand.first && Betting.submittedBet && _peek.IsRunning();
}

void ClientManager::InstantiateHand(Hand& hand, bool faceUp) {
    // Decided before `first` is set, because LaysFaceDown tests that flag. The answer holds for
    // the whole row.
    const bool faceDown = !faceUp && LaysFaceDown(hand, true);
    if (faceDown)
        hand.first = true;
    ClearRow(hand);
    for (const TableController::Card card : hand.cards)
        AddCard(hand, faceDown ? BackCode : card.rankInNumber);
}

// With three cards only the third is added to the row that lies there; otherwise the row is
// rebuilt. `waitsFirst` shifts the Banker by one step, so the hands alternate: Player cards land
// at 0.3 s and 0.9 s, Banker cards at 0.6 s and 1.2 s.
Routine ClientManager::InstantiateHandDelay(Hand& hand, bool waitsFirst) {
    if (hand.cards.size() == ThirdCard) {
        co_await Wait(CardStep);
        // The hand may have been laid out whole meanwhile, at the end of the peek, or taken away by a new round.
        if (hand.cards.size() == ThirdCard && hand.row.size() < ThirdCard)
            AddCard(hand, hand.cards.back().rankInNumber);
        co_return;
    }
    ClearRow(hand);
    if (waitsFirst)
        co_await Wait(CardStep);
    const bool faceDown = LaysFaceDown(hand, false);
    if (faceDown)
        hand.first = true;
    // A copy, because SetHand may replace `hand.cards` while this routine waits between two cards.
    const TableController::Cards cards = hand.cards;
    for (const TableController::Card card : cards) {
        co_await Wait(CardStep);
        AddCard(hand, faceDown ? BackCode : card.rankInNumber);
        co_await Wait(CardStep);
    }
}

Routine ClientManager::DistributeCardAnimation() {
    const bool playerDraws = _playerHand.cards.size() == ThirdCard;
    const bool bankerDraws = _bankerHand.cards.size() == ThirdCard;
    if (playerDraws || bankerDraws) {
        // The Player draws before the Banker. A hand whose row already holds a third card is
        // skipped. The wait after a flight keeps the two draws one step apart.
        for (auto [hand, draws] : {std::pair{&_playerHand, playerDraws}, std::pair{&_bankerHand, bankerDraws}}) {
            if (!draws || hand->row.size() > 2)
                continue;
            _round.Add(InstantiateHandDelay(*hand, hand == &_bankerHand));
            if (const Handle<Component> card = GetAvailableMiddleCard()) {
                _round.Add(Fly(card, hand->target, CardStep, CardStep));
                co_await Wait(CardStep);
            }
        }
        co_return;
    }
    // Cards in either row mean that the hands have been laid out already, so they are not dealt a
    // second time.
    if (!_playerHand.row.empty() || !_bankerHand.row.empty())
        co_return;
    _round.Add(InstantiateHandDelay(_playerHand, false));
    _round.Add(InstantiateHandDelay(_bankerHand, true));
    // Even cards go to the Player, odd ones to the Banker. The first two use up the closed cards
    // waiting in the middle, if there are any; the rest come from the card source.
    for (int card = 0; card < 4; ++card) {
        const Node& target = card % 2 == 0 ? _playerHand.target : _bankerHand.target;
        Handle<Component> closed = card < 2 ? GetAvailableMiddleCard() : Handle<Component>();
        const bool fromMiddle = static_cast<bool>(closed);
        if (!closed)
            closed = NewClosedCard();
        const bool leavesLate = card > 0 && !fromMiddle;
        _round.Add(Fly(closed, target, CardStep, leavesLate ? LateRemoval : CardStep));
        audioSource.Play(Sound::Deal);
        co_await Wait(CardStep);
    }
    // The deal above took whatever waited in the middle, so both slots are refilled. These cards
    // get no removal time and stay until GetAvailableMiddleCard hands them out or they are
    // cleared.
    for (std::size_t slot = 0; slot < _middleCards.size(); ++slot) {
        const Handle<Component> closed = NewClosedCard();
        _middleCards.at(slot) = closed;
        _round.Add(Fly(closed, slot == 0 ? _middleCardLeftTarget : _middleCardRightTarget, MiddleStep, {}));
        if (slot == 0)
            co_await Wait(MiddleStep);
    }
}

Handle<Component> ClientManager::NewClosedCard() {
    const Handle<Component> card = _closedCardTemplate.Spawn(_tableLayer);
    card->SetWorldPosition(_cardSource.WorldPosition());
    card->SetRotation(_cardSource.Rotation());
    return card;
}

// The removal time counts from the start of the flight, not from the landing: 0.5 s with a flight
// of 0.3 s leaves the card on its target for 0.2 s.
Routine ClientManager::Fly(Handle<Component> card, const Node& target, Seconds duration,
                           std::optional<Seconds> removeAfter) {
    if (removeAfter)
        After(*removeAfter, [card] { card.Despawn(); });
    FlyTo(card, target, duration);
    co_await Wait(duration);
}

} // namespace Nimbra::Baccarat
