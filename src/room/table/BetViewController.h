#pragma once

#include "engine/scene/Spawner.h"
#include "room/animation/Gate.h"
#include "room/client/BettingClient.h"
#include "room/table/AnchorTable.h"
#include "room/views/MoneyViews.h"

namespace Nimbra::Room::Client {

/// The chips of the running betting round: from each seat to its bet, back to the seat, and on to the pot.
/// Its node holds the template "betTemplate".
class BetViewController : public Component {
public:
    using Component::Component;

    void Construct(const BettingClient& client, const AnchorTable& seats, const AnchorTable& bets,
                   const AnchorTable& pots);

    /// Closed while a bet flies from a seat. Of two that overlap, the first opens it.
    [[nodiscard]] const Gate& PlayerAddBet() const { return _playerAddBet; }
    /// Closed until a second after the bets have left for the pot.
    [[nodiscard]] const Gate& AddBetToPot() const { return _addBetToPot; }

private:
    Handle<BetView> SpawnBetView(const Decimal& amount);
    /// Chips on their way from or to a bet that may lie where they are, drawn over it.
    Handle<BetView> SpawnFlyingBet(const Decimal& amount);
    Handle<BetView> SpawnTableBet(int seat, const Decimal& amount);
    void Resume(const ResumedStakes& stakes);
    Routine AddBet(PlayerAddBetPacket bet);
    Routine ReturnBet(ReturnBetToPlayerPacket returned);
    Routine Collect(AddBetsToPotPacket collection);
    Routine FlyToPot(int seat, Decimal amount);
    void CleanUp();

    const BettingClient* _client = nullptr;
    const AnchorTable* _seats = nullptr;
    const AnchorTable* _bets = nullptr;
    const AnchorTable* _pots = nullptr;
    Pool<BetView> _views{*this, "betTemplate"};
    std::map<int, Handle<BetView>> _tableBets; ///< By seat; a handle empties itself when its bet is taken away.
    Gate _playerAddBet;
    Gate _returnBet;
    Gate _addBetToPot;
};

} // namespace Nimbra::Room::Client
