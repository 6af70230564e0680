/*
 * Keeps one view on the table for each pot in play, keyed by pot id, and plays awards one at a
 * time. Grow and Resume put views into the map, SingleOut takes one out for its award, and
 * FlyToSeat despawns the view it is given when its rest is over. Awards that arrive during another
 * wait in a queue that the running RunAwards routine drains. CleanUp ends all of it when the round
 * is void.
 */
#include "room/table/PotController.h"

#include "engine/core/Log.h"

namespace Nimbra::Room::Client {
namespace {

constexpr Seconds Growth = 0.75s;

} // namespace

void PotController::Construct(const BettingClient& client, const AnchorTable& pots, const AnchorTable& seats,
                              const BetViewController& bets) {
    _client = &client;
    _pots = &pots;
    _seats = &seats;
    _bets = &bets;
    client.AddBetsToPot.Subscribe(*this, &PotController::Grow);
    client.StakesResumed.Subscribe(*this, &PotController::Resume);
    client.WhenRoundIsVoid(*this, &PotController::CleanUp);
}

// Only the first award of a row starts the routine; later ones just join the queue. With three in
// quick succession, the first plays and the others log counts of 1 and 2.
void PotController::Enqueue(Award award) {
    if (_awards.IsRunning()) {
        _waitingAwards.push_back(std::move(award));
        Log::Line("PlayerWinPot Enqueue with count left: " + QString::number(_waitingAwards.size()));
    } else {
        Log::Line("PlayerWinPot First");
        _awards = RunAwards(std::move(award));
    }
}

Routine PotController::RunAwards(Award first) {
    Award award = std::move(first);
    co_await ReadyForAwards();
    co_await award.Play();
    while (!_waitingAwards.empty()) {
        // HandOver is called on the finished award before the next one takes its place in the
        // variable. The last award of a row never gets this call, because the loop ends first.
        const Task dimming = award.HandOver();
        award = std::move(_waitingAwards.front());
        _waitingAwards.pop_front();
        Log::Line("PlayerWinPot Dequeue with count left: " + QString::number(_waitingAwards.size()));
        co_await dimming;
        co_await award.Play();
    }
    Log::Line("PlayerWinPot Last");
}

Handle<PotView> PotController::TablePot(int potId) const {
    // A lookup with find, since operator[] would add an empty handle for an unknown pot, and the
    // dimming loops dereference every entry.
    const auto found = _tablePots.find(potId);
    return found == _tablePots.end() ? Handle<PotView>() : found->second;
}

Handle<PotView> PotController::SingleOut(int potId) {
    Handle<PotView> pot = TablePot(potId);
    // Erased before the loop, so the pot being awarded is not dimmed with the others. The pool
    // still holds its view, and bets added to this id later would get a new one.
    _tablePots.erase(potId);
    for (const auto& [id, other] : _tablePots)
        other->DarkenViewMultipleTarget.Darken(Dimming);
    return pot;
}

void PotController::BrightenTablePots() {
    for (const auto& [id, pot] : _tablePots)
        pot->DarkenViewMultipleTarget.Brighten(Dimming);
}

// The view is not entered in the map and its amount is not set; both are left to the caller.
Handle<PotView> PotController::SpawnPotView(int potId) {
    Handle<PotView> view = _views.Spawn(*this);
    view->SetWorldPosition((*_pots)[potId]);
    view->DisplayDecimal.Set(_client->Info().DisplayDecimal);
    return view;
}

Routine PotController::FlyToSeat(Handle<PotView> view, int potId, int seat) {
    // Not awaited, so the fade runs alongside the move. With 0.5s of flight and 3.5s of rest, the
    // view goes after about 4s.
    view->FadeView.FadeOut(Flight);
    co_await view->MoveView.MoveWithCallbackDelay((*_pots)[potId], (*_seats)[seat], Flight, Rest);
    view.Despawn();
}

Routine PotController::Grow(AddBetsToPotPacket collection) {
    Handle<PotView> pot = TablePot(collection.PotId);
    if (!pot) {
        // Entered in the map before the wait below, so that a second collection for the same pot
        // finds this view instead of spawning another.
        pot = _tablePots[collection.PotId] = SpawnPotView(collection.PotId);
        pot->FadeView.FadeOutImmediate();
    }
    // A bet still flying from its seat lands first; until then an existing pot shows its old
    // amount.
    co_await _bets->PlayerAddBet().Passed();
    // Tested again, because the view may have been despawned during the wait. The amount set is
    // the pot's new total, not a sum to add.
    if (pot) {
        pot->Amount.Set(collection.AfterAddPotAmount);
        pot->FadeView.FadeIn(Growth);
    }
}

void PotController::Resume(const ResumedStakes& stakes) {
    // The position in the list is the pot id, so empty pots are skipped but still counted: 300, 0,
    // 50 gives pots 0 and 2.
    for (int potId = 0; const Decimal& amount : stakes.Pots) {
        if (amount > 0) {
            TablePot(potId).Despawn();
            _tablePots[potId] = SpawnPotView(potId);
            _tablePots[potId]->Amount.Set(amount);
        }
        ++potId;
    }
}

void PotController::CleanUp() {
    // Routines stop first, so that none goes on working with a view that is then taken away.
    // DespawnAll also reaches views that SingleOut has removed from the map.
    StopRoutines();
    _views.DespawnAll();
    _tablePots.clear();
    _waitingAwards.clear();
}

} // namespace Nimbra::Room::Client
