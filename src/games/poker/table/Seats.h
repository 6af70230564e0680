#pragma once

#include "games/poker/table/HoleCardsView.h"
#include "room/table/BetViewController.h"
#include "room/table/SeatController.h"

namespace Nimbra::Poker::Client {

/// A poker seat. Its cards show twice in a hand: their backs during the deal, and their faces at the showdown.
class PlayerView : public BettingSeatView {
public:
    using BettingSeatView::BettingSeatView;

    void OnGameStartAsParticipant() override;
    /// Dark, until a pot lights the winning ones. A card whose id never came shows its back.
    void OnGameEndShowHoldingCard();
    void DarkenCard();
    /// At this table the winner sign goes with the badges.
    void ClearStatus() override;
    void OnGameCleanUp() override;

    HoleCardsView Cards{*this, "seatCards"};
};

/// The seats of the poker table.
class PlayerViewController : public BettingSeatController<PlayerView> {
public:
    using BettingSeatController::BettingSeatController;

    void Construct(const PokerClient& client, const AnchorTable& seats, const BetViewController& bets, IHttp& http);

    void ShowHoldingCard() { ForEach(&PlayerView::OnGameEndShowHoldingCard); }
    void DarkenHoldingCard() { ForEach(&PlayerView::DarkenCard); }
};

} // namespace Nimbra::Poker::Client
