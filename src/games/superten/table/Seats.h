#pragma once

#include "games/superten/SuperTenClient.h"
#include "room/sakong/SakongViews.h"
#include "room/table/BetViewController.h"
#include "room/table/SeatController.h"

namespace Nimbra::SuperTen::Client {

using SeatsPositionInitializer = AnchorTable;
using BetsPositionInitializer = AnchorTable;
using PotsPositionInitializer = AnchorTable;
using DealerIconPositionInitializer = AnchorTable;
using YourHoldingCardPositionInitializer = AnchorTable;
using Sakong::Client::CardView;

/// A SuperTen seat: two cards at the deal and a third later, all face down until the hands are shown, with the
/// hand's points and, for a pot's winner, the name of its rank.
class PlayerView : public BettingSeatView {
public:
    PlayerView(Component& parent, const Node& node, IHttp& http);

    void OnGameStartAsParticipant() override;
    void OnSyncGameSessionAsParticipant(bool thirdCardIsDealt);
    void PlayDealThirdCardAnimationIfNotFolded();
    void StoreHandCard(const Shared::HandCardPacket& hand);
    /// Dark, until a pot lights the winner's. A card whose id never came shows its back.
    void OnGameEndShowHandCard();
    void OnGameEndShowValuePoint();
    /// No badge for a rank that the game does not have.
    void OnWinPotShowWinner(Sakong::Shared::HandRank handRank);
    /// Completes with the third card.
    Task DarkenCards();
    Task BrightenCards();
    void SetStatusFolded() override;
    void ClearStatus() override;
    void OnGameCleanUp() override;

    Sakong::Client::HoldingCards Cards{*this};
    Sakong::Client::TextPointView TextPointView{*this, "valuePoint"};
    Sakong::Client::WinnerValueView WinnerValueView{*this, "winnerBadge"};

private:
    void OnDespawn() override;
    void ForgetRound();

    int _valuePoint = 0;
    bool receivedHandCard = false;
    /// The round's state is kept apart from the badges, which a reservation can change in mid-round.
    bool _thirdCardIsDealt = false;
    bool _isFolded = false;
};

/// The eight seats, each at its own anchor.
class PlayerViewController : public BettingSeatController<PlayerView> {
public:
    using BettingSeatController::BettingSeatController;

    void Construct(const SuperTenClient& client, const SeatsPositionInitializer& seats, const BetViewController& bets,
                   IHttp& http);

    void DarkenHoldingCard() { ForEach(&PlayerView::DarkenCards); }
    void ResetAllWinnerValueView() {
        ForEach([](PlayerView& view) { view.WinnerValueView.ResetWinner(); });
    }
};

} // namespace Nimbra::SuperTen::Client
