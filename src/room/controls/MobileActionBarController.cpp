/*
 * Runs the player's betting from server events to requests. Its state is the choice made ahead,
 * whether the player was dealt in, and whether he has folded. When the turn comes, a fitting
 * choice is sent at once; otherwise a group is shown and its buttons lead to `Send`. Sending
 * clears the choice and hides the groups, then brings back the boxes for choosing ahead unless the
 * player folded. The end of a round resets all three.
 */
#include "room/controls/MobileActionBarController.h"

#include "room/controls/TurnOffer.h"

namespace Nimbra::Room::Client {

void MobileActionBarController::Construct(BettingClient& client) {
    _client = &client;
    _groups.HideAll();
    SubscribeClicksEvent();
    client.OnValidatedByServer.Subscribe(
        *this, [this](const RoomInfo& room) { _groups.Init(room.DisplayDecimal, _client->Clamper()); });
    client.YouLeaveSeat.Subscribe(*this, [this] { _groups.HideAll(); });
    client.YouAreDealtIn.Subscribe(*this, [this] {
        _isPlaying = true;
        ShowPreTurn();
    });
    client.OnActionTurnFinish.Subscribe(*this, &MobileActionBarController::ShowPreTurn);
    // A player whose time ran out is folded by the server: as after a fold of his own, nothing is offered him until
    // the round is over.
    for (const Event<int>* folded : {&client.OnPlayerFolded, &client.SyncPlayerFolded}) {
        // Both events report any player's fold, so other seats are filtered out. For your own,
        // `_isFold` keeps `ShowPreTurn` from bringing the boxes back when later turns finish.
        folded->Subscribe(*this, [this](int seat) {
            if (seat != _client->Seats.YourSeat())
                return;
            _isFold = true;
            OnSend();
        });
    }
    client.WhenYourTurnComes(*this, &MobileActionBarController::HandleYourActionTurn);
    // Also at a reconnection: the round may have ended meanwhile, and a choice must not spend money in the next.
    client.WhenRoundIsVoid(*this, [this] {
        // With `_isPlaying` false the boxes stay away until `YouAreDealtIn` sets it again.
        _isPlaying = false;
        _isFold = false;
        OnSend();
    });
}

void MobileActionBarController::SubscribeClicksEvent() {
    const auto sends = [this](Button& button, BettingRequest decision) {
        button.OnClick.Subscribe(*this, [this, decision] { Send(decision); });
    };
    sends(_groups.Group_Check_Fold_Bet.Check, BettingRequest::Check);
    sends(_groups.Group_Check_Fold_Bet.Fold, BettingRequest::Fold);
    sends(_groups.Group_Call_Fold_Raise.Call, BettingRequest::Call);
    sends(_groups.Group_Call_Fold_Raise.Fold, BettingRequest::Fold);
    // All-in has no request of its own here. This group appears when the amount owed is at least
    // the player's chips, so the press goes out as a call.
    sends(_groups.Group_AllIn_Fold.AllIn, BettingRequest::Call);
    sends(_groups.Group_AllIn_Fold.Fold, BettingRequest::Fold);
    _groups.Group_Check_Fold_Bet.OnBetConfirm.Subscribe(*this, &MobileActionBarController::SendAddStake);
    _groups.Group_Call_Fold_Raise.OnRaiseConfrim.Subscribe(*this, &MobileActionBarController::SendAddStake);
    // A press on the box already chosen takes the choice back.
    _groups.Group_Pre_Turn.OnClick.Subscribe(
        *this, [this](PreTurnChoice pressed) { Choose(pressed == _choice ? PreTurnChoice::None : pressed); });
}

void MobileActionBarController::HandleYourActionTurn(const YourActionTurnPacket& packet) {
    const TurnOffer offer(packet, *_client);
    _groups.HideAll();
    // Must come before anything that clears `_choice`. A choice that does not fit sends nothing,
    // and the player gets the buttons instead.
    if (const auto decision = PreTurnDecision(offer.Lacking != 0))
        return Send(*decision);

    switch (offer.Choices) {
    case TurnOffer::Group::CheckFoldBet:
        return _groups.ShowCheckFoldBet(offer.Minimum, offer.Chips, packet.MaximumBetAmount);
    case TurnOffer::Group::CallFoldRaise:
        return _groups.ShowCallFoldRaise(offer.Lacking, offer.Minimum, offer.Chips, packet.MaximumBetAmount);
    case TurnOffer::Group::AllInFold: return _groups.ShowAllInFold(offer.Chips);
    }
}

// `Check` and `Call` fit only one kind of turn, while `Fold` and `CheckFold` fit both. With 50
// owed, `CheckFold` folds, `Call` calls and `Check` gives no decision; with nothing owed,
// `CheckFold` and `Check` both check and `Call` gives none.
std::optional<BettingRequest> MobileActionBarController::PreTurnDecision(bool isAnythingOwed) const {
    if (_choice == PreTurnChoice::Fold)
        return BettingRequest::Fold;
    if (_choice == PreTurnChoice::CheckFold)
        return isAnythingOwed ? BettingRequest::Fold : BettingRequest::Check;
    if (_choice == PreTurnChoice::Check && !isAnythingOwed)
        return BettingRequest::Check;
    if (_choice == PreTurnChoice::Call && isAnythingOwed)
        return BettingRequest::Call;
    return std::nullopt;
}

void MobileActionBarController::Send(BettingRequest decision, Tarn::Networking::Payload payload) {
    // Clears first, so that the boxes shown below come up unticked and this turn's choice cannot
    // act again at the next.
    OnSend();
    _client->SendMessage(decision, std::move(payload));
    if (decision == BettingRequest::Fold)
        _isFold = true;
    else
        _groups.ShowPreTurn();
}

void MobileActionBarController::SendAddStake(const Decimal& addingAmount) {
    Log::Line("AddingAmount: " + addingAmount.ToString());
    Send(BettingRequest::AddStake, addingAmount);
}

void MobileActionBarController::Choose(PreTurnChoice choice) {
    // The stored choice and the ticked box change together here; setting `_choice` alone would
    // leave the boxes showing something else.
    _choice = choice;
    _groups.UpdatePreTurnUI(choice);
}

void MobileActionBarController::ShowPreTurn() {
    // All three are needed: a seat, cards in this round, and no fold. If one is missing, every
    // group is hidden.
    const bool isInRound = _client->Seats.IsYouSitting() && _isPlaying && !_isFold;
    // A row that stays up is not hidden in between, which would cancel a tap that is under way.
    if (isInRound && _groups.Group_Pre_Turn.IsShown())
        return;
    _groups.HideAll();
    if (isInRound)
        _groups.ShowPreTurn();
}

void MobileActionBarController::OnSend() {
    Choose(PreTurnChoice::None);
    _groups.HideAll();
}

} // namespace Nimbra::Room::Client
