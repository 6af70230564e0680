#include "games/baccarat/pokerdealer/Seat.h"

#include "framework/ui/Art.h"
#include "games/baccarat/views/Flight.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::PokerDealer {
namespace {

constexpr int ClosedCards = 2;

} // namespace

Seat::Seat(Component& parent, const QString& path, TableController::TableManager& table)
    : SeatView(parent, path, table) {}

void Seat::ShowOpenCards(const TableController::Cards& cards, const QString& translatedHandRank) {
    ClearCards();
    for (const TableController::Card card : cards)
        _cards.Spawn(_cardParent, card.rankInNumber);
    _handRankText.SetText(translatedHandRank);
    _handRankObject.Show();
}

void Seat::ShowClosedCards() {
    ClearCards();
    for (int card = 0; card < ClosedCards; ++card)
        AddClosedCard();
}

void Seat::AddClosedCard() {
    if (_cards.Count() > 0)
        return;
    _closedCards.Spawn(_cardParent);
}

void Seat::ClearCards() {
    _cards.DespawnAll();
    _closedCards.DespawnAll();
}

/// Each chip of the stack flies at a speed of its own; an empty stack only loses its label.
void Seat::AnimateCoins(bool toDealer) {
    const int chips = coinStack.ChipCount();
    const Point stack = coinStack.WorldPosition();
    const Point dealer = _dealerPosition.WorldPosition();
    for (int chip = 0; chip < chips; ++chip) {
        const Handle<Component> flying = _flyingChips.Spawn(*this);
        flying->SetWorldPosition(toDealer ? stack : dealer);
        Baccarat::ApproachAcrossOrUp(*this, flying, toDealer ? dealer : _profile.WorldPosition(),
                                     _table.Services.Random.Real(5, 10), [flying] { flying.Despawn(); });
    }
    coinStack.ClearCoinStack();
}

/// The player's own cards are drawn larger than the others', but not while the round's result stands beside the
/// picture, where the large cards would lie.
void Seat::Redraw() {
    SeatView::Redraw();
    SetIfChanged("holdsOwnHand", _table.IsMe(username) && !_result.IsShown());
}

void Seat::Restart() {
    SeatView::Restart();
    cardInString.clear();
    rankInNumberCards.clear();
    _handRankObject.Hide();
    coinStack.ClearCoinStack();
    ClearCards();
    _flyingChips.DespawnAll();
}

} // namespace Nimbra::PokerDealer
