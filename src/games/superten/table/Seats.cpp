/*
 * Shows each seat's cards, points and winning rank. The controller passes on who takes part, deals
 * the third card once the bets are in, and stores each hand as it arrives without showing it.
 * Faces and points appear only after the round has ended and the bets have reached the pots.
 * ForgetRound clears the per-round state, so a view can serve the next round or another player.
 */
#include "games/superten/table/Seats.h"

#include "engine/core/Log.h"

namespace Nimbra::SuperTen::Client {
namespace {

constexpr Seconds Dimming = 0.25s;

} // namespace

PlayerView::PlayerView(Component& parent, const Node& node, IHttp& http) : BettingSeatView(parent, node, http) {
    ForgetRound();
}

void PlayerView::OnGameStartAsParticipant() {
    Cards.Deal({&Cards.holdingCard1, &Cards.holdingCard2});
}

void PlayerView::OnSyncGameSessionAsParticipant(bool thirdCardIsDealt) {
    IsParticipant = true;
    // A player who joins late sees no deal, so the flag comes from the server; it later decides
    // how many faces are turned.
    _thirdCardIsDealt = thirdCardIsDealt;
}

void PlayerView::PlayDealThirdCardAnimationIfNotFolded() {
    if (!IsParticipant || _isFolded)
        return;
    _thirdCardIsDealt = true;
    Cards.Deal({&Cards.holdingCard3});
}

void PlayerView::StoreHandCard(const Shared::HandCardPacket& hand) {
    Cards.StoreIds(hand.Cards);
    receivedHandCard = true;
    _valuePoint = hand.valuePoint;
}

void PlayerView::OnGameEndShowHandCard() {
    if (IsParticipant)
        Cards.ShowFaces(_thirdCardIsDealt ? 3 : 2, true);
}

void PlayerView::OnGameEndShowValuePoint() {
    if (receivedHandCard)
        TextPointView.ShowText(_valuePoint);
}

void PlayerView::OnWinPotShowWinner(Sakong::Shared::HandRank handRank) {
    // A winner whose hand was never sent, gets no badge.
    if (!receivedHandCard)
        return;
    // A rank outside the known ones is logged and leaves no badge. Were the exception to escape,
    // PlayWin would stop before the pot flew.
    try {
        WinnerValueView.ShowWinner(handRank);
    } catch (const std::out_of_range&) {
        Log::Warning("A pot was won with no known rank: " + QString::number(static_cast<int>(handRank)));
        WinnerValueView.ResetWinner();
    }
}

// The three cards dim together over the same 0.25 seconds, so the last one's task stands for all
// of them.
Task PlayerView::DarkenCards() {
    Cards.holdingCard1.DarkenView.Darken(Dimming);
    Cards.holdingCard2.DarkenView.Darken(Dimming);
    return Cards.holdingCard3.DarkenView.Darken(Dimming);
}

Task PlayerView::BrightenCards() {
    Cards.holdingCard1.DarkenView.Brighten(Dimming);
    Cards.holdingCard2.DarkenView.Brighten(Dimming);
    return Cards.holdingCard3.DarkenView.Brighten(Dimming);
}

void PlayerView::SetStatusFolded() {
    _isFolded = true;
    BettingSeatView::SetStatusFolded();
}

void PlayerView::ClearStatus() {
    TextPointView.ResetText();
    WinnerValueView.ResetWinner();
    BettingSeatView::ClearStatus();
}

void PlayerView::OnGameCleanUp() {
    ForgetRound();
    BettingSeatView::OnGameCleanUp();
}

void PlayerView::OnDespawn() {
    ForgetRound();
    Cards.SaveOriginalPosition();
    BettingSeatView::OnDespawn();
}

void PlayerView::ForgetRound() {
    Cards.Reset();
    receivedHandCard = false;
    _thirdCardIsDealt = false;
    _isFolded = false;
}

void PlayerViewController::Construct(const SuperTenClient& client, const SeatsPositionInitializer& seats,
                                     const BetViewController& bets, IHttp& http) {
    BettingSeatController::Construct(client, seats, http);
    client.SyncGameSession.Subscribe(*this, [this](const Shared::SyncGameSessionPacket& session) {
        ForEach([&session](PlayerView& view) {
            if (session.IsParticipant.at(static_cast<std::size_t>(view.Seat)))
                view.OnSyncGameSessionAsParticipant(session.thirdCardIsDealt);
        });
    });
    client.DealThirdCardAll.Subscribe(*this, [this, &bets] {
        // Whether a seat has folded is tested when the bets are in, not when the message arrives.
        bets.AddBetToPot().Passed().Then(*this,
                                         [this] { ForEach(&PlayerView::PlayDealThirdCardAnimationIfNotFolded); });
        // Outside the wait above, so the last actions are cleared without waiting for the bets.
        ForEach(&PlayerView::ClearCheckCallRaise);
    });
    Route(client.PlayerHandCardId,
          [](PlayerView& view, const Shared::HandCardPacket& hand) { view.StoreHandCard(hand); });
    client.GameEndedBeforeContest.Subscribe(*this, [this, &bets] {
        ForEach(&PlayerView::ClearActionTurnTimer);
        // A hand must be stored by the time this wait ends, or the seat shows no points.
        bets.AddBetToPot().Passed().Then(*this, [this] {
            ForEach([](PlayerView& view) {
                view.OnGameEndShowHandCard();
                view.OnGameEndShowValuePoint();
            });
        });
    });
}

} // namespace Nimbra::SuperTen::Client
