/*
 * Animates chips from the seats to their bet places, back again and into the pot. One lying view
 * per seat stands for its current bet, and short-lived flying views carry the amounts that move.
 * Gates keep the routines in order: a return waits for the add in progress, and a collection waits
 * for the return or, without one, for the add. A lying view can vanish while a routine is
 * suspended, so its handle is tested again after the wait.
 */
#include "room/table/BetViewController.h"

namespace Nimbra::Room::Client {
namespace {

constexpr Seconds Flight = 0.5s;
/// Chips lie this long where they landed before anything follows.
constexpr Seconds Rest = 0.25s;
constexpr Seconds Collection = 1s;

} // namespace

void BetViewController::Construct(const BettingClient& client, const AnchorTable& seats, const AnchorTable& bets,
                                  const AnchorTable& pots) {
    _client = &client;
    _seats = &seats;
    _bets = &bets;
    _pots = &pots;
    client.PlayerAddBet.Subscribe(*this, &BetViewController::AddBet);
    client.ReturnBetToPlayer.Subscribe(*this, &BetViewController::ReturnBet);
    client.AddBetsToPot.Subscribe(*this, &BetViewController::Collect);
    client.StakesResumed.Subscribe(*this, &BetViewController::Resume);
    client.WhenRoundIsVoid(*this, &BetViewController::CleanUp);
}

Handle<BetView> BetViewController::SpawnBetView(const Decimal& amount) {
    Handle<BetView> view = _views.Spawn(*this);
    view->DisplayDecimal.Set(_client->Info().DisplayDecimal);
    view->Amount.Set(amount);
    return view;
}

Handle<BetView> BetViewController::SpawnFlyingBet(const Decimal& amount) {
    Handle<BetView> view = SpawnBetView(amount);
    view->SetInFlight(true);
    return view;
}

Handle<BetView> BetViewController::SpawnTableBet(int seat, const Decimal& amount) {
    // Clears the seat's former view first, so that a seat has at most one lying bet.
    _tableBets[seat].Despawn();
    return _tableBets[seat] = SpawnBetView(amount);
}

void BetViewController::Resume(const ResumedStakes& stakes) {
    for (int seat = 0; const Decimal& amount : stakes.Bets) {
        if (amount > 0)
            SpawnTableBet(seat, amount)->SetWorldPosition((*_bets)[seat]);
        // Zero entries count too: stakes of 0, 50, 0, 20 put bets at seats 1 and 3.
        ++seat;
    }
}

Routine BetViewController::AddBet(PlayerAddBetPacket bet) {
    _playerAddBet.Close();
    const Point seat = (*_seats)[bet.Seat];
    const Handle<BetView> lying = _tableBets[bet.Seat];
    if (!lying) {
        SpawnTableBet(bet.Seat, bet.AfterAddBetAmount)->MoveView.Move(seat, (*_bets)[bet.Seat], Flight);
        co_await Wait(Flight + Rest); // Not the flight itself: the bet may be gathered in mid-air.
    } else {
        // For a raise from 200 to 500 the lying view shows 200, a view of 300 flies in, and then
        // the lying one takes the total of 500.
        lying->Amount.Set(bet.BeforeAddBetAmount);
        lying->FadeView.FadeOut(Flight + Rest);
        const Handle<BetView> flying = SpawnFlyingBet(bet.AfterAddBetAmount - bet.BeforeAddBetAmount);
        flying->FadeView.FadeOut(Flight + Rest);
        lying->SetCovered(true);
        co_await flying->MoveView.MoveWithCallbackDelay(seat, lying->WorldPosition(), Flight, Rest);
        if (lying) {
            lying->SetCovered(false);
            lying->Amount.Set(bet.AfterAddBetAmount);
            lying->FadeView.FadeIn(Flight);
        }
        flying.Despawn();
    }
    _playerAddBet.Open();
}

Routine BetViewController::ReturnBet(ReturnBetToPlayerPacket returned) {
    const Handle<BetView> lying = _tableBets[returned.Seat];
    if (!lying)
        co_return;
    // Closed before the wait, so that a collection arriving meanwhile finds this return active.
    _returnBet.Close();
    co_await _playerAddBet.Passed();

    if (lying) {
        lying->Amount.Set(lying->Amount.Get() - returned.ReturnAmount);
        if (lying->Amount.Get() <= 0)
            lying.Despawn();
    }
    const Handle<BetView> flying = SpawnFlyingBet(returned.ReturnAmount);
    flying->FadeView.FadeOut(Flight + Rest);
    if (lying)
        lying->SetCovered(true);
    co_await flying->MoveView.Move((*_bets)[returned.Seat], (*_seats)[returned.Seat], Flight);
    if (lying)
        lying->SetCovered(false);
    co_await Wait(Rest);
    flying.Despawn();
    _returnBet.Open();
}

Routine BetViewController::Collect(AddBetsToPotPacket collection) {
    _addBetToPot.Close();
    // Seats are noted before the wait, so a seat whose first bet comes during it is not collected.
    std::vector<int> seats;
    for (const auto& [seat, bet] : _tableBets) {
        if (bet)
            seats.push_back(seat);
    }
    // A return has itself waited for the add, so waiting for the return covers both.
    const Gate& earlierFlight = _returnBet.IsActive() ? _returnBet : _playerAddBet;
    co_await earlierFlight.Passed();

    for (const int seat : seats)
        FlyToPot(seat, collection.AddingAmountPerBet);
    // Each flight lasts half a second, which leaves the other half as a pause before the gate
    // opens.
    co_await Wait(Collection);
    _addBetToPot.Open();
}

/// Always to the main pot, whichever pot grows.
Routine BetViewController::FlyToPot(int seat, Decimal amount) {
    const Handle<BetView> flying = SpawnFlyingBet(amount);
    _tableBets[seat].Despawn();
    flying->FadeView.FadeOut(Flight);
    co_await flying->MoveView.Move((*_bets)[seat], (*_pots)[0], Flight);
    flying.Despawn();
}

void BetViewController::CleanUp() {
    StopRoutines();
    _views.DespawnAll();
    // The stopped routines can no longer open the gates they closed, so the gates are reset here.
    for (Gate* gate : {&_playerAddBet, &_returnBet, &_addBetToPot})
        gate->Cancel();
}

} // namespace Nimbra::Room::Client
