/*
 * Runs the jackpot and bonus side bets and the two tabs that switch between their panels. A click
 * on a tick box sends the buy or cancel message and flips the local state at once, without waiting
 * for an answer; sync events from the server set the same state. The bonus panel also sends its
 * purchase again when its slider moves while buying, so the order of state changes and slider
 * changes matters there.
 */
#include "games/poker/wide/WebSideBets.h"

#include "framework/ui/Extensions.h"
#include "games/poker/sidebets/MobileSideBets.h"

#include <QScopedValueRollback>

namespace Nimbra::Poker::Client {

void WebBuyJackpotController::Construct(PokerClient& client) {
    client.SyncBoughtJackpot.Subscribe(*this, [this] { SetBuying(true); });
    client.OnValidatedByServer.Subscribe(*this, [this, &client] {
        _buyingAmount.SetText(Prefix + Nimbra::Extensions::ToStringWithCommas(client.Info().JackPotPrice));
    });
    _tickBox.OnClick.Subscribe(*this, [this, &client] {
        // The message is chosen from the state before the flip, so it has to be sent before
        // SetBuying changes that state.
        client.SendMessage(_isBuying ? ClientToServer::CancelBuyJackpot : ClientToServer::BuyJackpot);
        SetBuying(!_isBuying);
    });
}

void WebBuyJackpotController::SetBuying(bool isBuying) {
    _isBuying = isBuying;
    _tickBox.Set("ticked", isBuying);
}

void WebBuyBonusController::Construct(PokerClient& client) {
    _client = &client;
    client.SyncBoughtBonus.Subscribe(*this, [this](int amount) {
        // Buying is set before the amount, because HandleAmount answers a slider change made while
        // not buying with a cancel and a return to the minimum.
        SetBuying(true);
        _amount.SliderValue.Set(amount);
    });
    client.NotifyYouBuyingBonus.Subscribe(*this, [this] { SetBuying(true); });
    client.YouLeaveSeat.Subscribe(*this, [this] { SetBuying(false); });
    client.OnValidatedByServer.Subscribe(*this, &WebBuyBonusController::Initialize);
    SetBuying(false);
}

// The price limits come with the welcome, so the slider gets its range and its handler here rather
// than in Construct.
void WebBuyBonusController::Initialize() {
    _amount.Model.SetRange(_client->Info().BonusMinPrice, _client->Info().BonusMaxPrice);
    _tickBox.OnClick.Subscribe(*this, &WebBuyBonusController::HandleClick);
    _amount.SliderValue.Subscribe(*this, &WebBuyBonusController::HandleAmount);
}

void WebBuyBonusController::HandleClick() {
    if (_isBuying)
        _client->SendMessage(ClientToServer::CancelBuyBonus);
    else
        SendPurchase();
    SetBuying(!_isBuying);
}

void WebBuyBonusController::HandleAmount(std::int64_t amount) {
    // Moving the slider from inside this handler calls it again. The flag makes that inner call
    // return, so one change by the player sends one purchase, and the rollback resets it on every
    // way out.
    if (_clamping)
        return;
    const QScopedValueRollback clamping(_clamping, true);
    if (!_isBuying) {
        _client->SendMessage(ClientToServer::CancelBuyBonus);
        return SetBuying(false);
    }
    const PokerGame::RoomRank rank = _client->Info().RoomRank;
    const bool isRanked = rank >= PokerGame::RoomRank::Regular && rank <= PokerGame::RoomRank::Platinum;
    // Ranks from Regular to Platinum snap the amount to the rank's step. The minimum is left as it
    // is, and so is a number still being typed, which would otherwise change under the player's
    // hands.
    if (isRanked && amount != _amount.MinValue() && !_amount.EditingText())
        _amount.SliderValue.Set(RoundBonus(amount, BonusStepOf(rank), _amount.MaxValue()));
    // Sends what the model holds rather than the argument, which may still be the unrounded value.
    SendPurchase();
}

void WebBuyBonusController::SendPurchase() {
    _client->SendMessage(ClientToServer::BuyBonus, _amount.Model.Amount().ToInt32());
}

void WebBuyBonusController::SetBuying(bool isBuying) {
    // The state is stored before the slider moves, because that move can run HandleAmount, which
    // branches on it.
    _isBuying = isBuying;
    _tickBox.Set("ticked", isBuying);
    _slider.SetInteractable(isBuying);
    if (!isBuying)
        _amount.SliderValue.Set(_amount.MinValue());
}

} // namespace Nimbra::Poker::Client

namespace Nimbra::Poker {

void WebJackpotBonusGroupController::Construct(const Client::PokerClient& client, const Node& jackpotPanel,
                                               const Node& bonusPanel) {
    _jackpotPanel = jackpotPanel;
    _bonusPanel = bonusPanel;
    client.WhenYouSit(*this, &WebJackpotBonusGroupController::ShowJackpotGroup);
    client.YouLeaveSeat.Subscribe(*this, &WebJackpotBonusGroupController::HideBothGroup);
    _jackpotTab.OnClick.Subscribe(*this, &WebJackpotBonusGroupController::ShowJackpotGroup);
    _bonusTab.OnClick.Subscribe(*this, &WebJackpotBonusGroupController::ShowBonusGroup);
    // Comes after the two panels are stored, since hiding acts on those nodes.
    HideBothGroup();
}

void WebJackpotBonusGroupController::ShowPanels(bool showsJackpot, bool showsBonus) {
    _jackpotPanel.SetShown(showsJackpot);
    _bonusPanel.SetShown(showsBonus);
    _jackpotTab.Set("highlighted", showsJackpot);
    _bonusTab.Set("highlighted", showsBonus);
    // Neither shows only while the player has no seat, and then the tabs do nothing.
    SetInteractable(showsJackpot || showsBonus);
}

} // namespace Nimbra::Poker
