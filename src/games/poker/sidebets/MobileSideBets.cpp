/*
 * Runs the phone's toggles for the jackpot ticket and the bonus bet, and tells the server of each
 * choice. Both wait for the server's validation before they read the room's prices and start to
 * follow the toggle. The bonus control also has a slider, whose amounts are rounded to a step that
 * depends on the room. Its flag _clamping marks changes the control makes itself, so that they are
 * not sent again.
 */
#include "games/poker/sidebets/MobileSideBets.h"

#include "framework/ui/Extensions.h"

#include <QScopedValueRollback>

namespace Nimbra::Poker::Client {
namespace {

using Rank = PokerGame::RoomRank;

/// In the slider's units, which in a "usd" room are thousandths.
std::int64_t PhoneBonusStep(const RoomAndUserInfo& room) {
    constexpr std::int64_t CasualStep = 10;
    constexpr std::int64_t WholeDollar = 1000;
    if (room.Casual)
        return CasualStep;
    // Silver and Gold rooms in dollars go on to the table below, where 5000 and 10'000 thousandths
    // are five and ten dollars. The other dollar rooms step by one dollar.
    if (room.Usd && room.RoomRank != Rank::Silver && room.RoomRank != Rank::Gold)
        return WholeDollar;
    return BonusStepOf(room.RoomRank);
}

} // namespace

std::int64_t BonusStepOf(Rank rank) {
    switch (rank) {
    case Rank::Silver: return 5000;
    case Rank::Gold: return 10'000;
    case Rank::Platinum: return 50'000;
    default: return 500;
    }
}

// With step 500, 1200 becomes (1200 + 499) / 500 * 500 = 1500; with a maximum of 1400 it stays
// 1200. The step must not be zero.
std::int64_t RoundBonus(std::int64_t units, std::int64_t step, std::int64_t maximum) {
    const std::int64_t rounded = (units + step - 1) / step * step;
    return rounded <= maximum ? rounded : units;
}

SideBetControl::SideBetControl(Component& parent, const QString& path) : Component(parent, path) {
    // Draws the tick for every change, including those made by code, and is separate from the
    // subscription that reports choices.
    _toggleView.Toggle.Subscribe(*this, [this](bool isOn) { _toggleView.Set("ticked", isOn); });
}

void SideBetControl::FollowToggle() {
    _toggleView.Toggle.Subscribe(*this, [this](bool isOn) {
        if (_client->Seats.IsYouSitting())
            OnChoice(isOn);
        else
            _toggleView.Toggle.Set(false);
    });
}

void MobileBuyJackpotController::Construct(PokerClient& client) {
    _client = &client;
    client.SyncBoughtJackpot.Subscribe(*this, [this] { _toggleView.Toggle.Set(true); });
    client.YouLeaveSeat.Subscribe(*this, [this] { _toggleView.Toggle.Set(false); });
    client.OnValidatedByServer.Subscribe(*this, [this] {
        _buyingAmount.SetText(Nimbra::Extensions::ToStringWithCommas(_client->Info().JackPotPrice));
        FollowToggle();
    });
}

void MobileBuyJackpotController::OnChoice(bool isBuying) {
    _client->SendMessage(isBuying ? ClientToServer::BuyJackpot : ClientToServer::CancelBuyJackpot);
}

void MobileBuyBonusController::Construct(PokerClient& client) {
    _client = &client;
    client.SyncBoughtBonus.Subscribe(*this, &MobileBuyBonusController::ShowSyncedPurchase);
    client.YouLeaveSeat.Subscribe(*this, &MobileBuyBonusController::Reset);
    client.OnValidatedByServer.Subscribe(*this, &MobileBuyBonusController::Initialize);
}

void MobileBuyBonusController::Initialize() {
    const RoomAndUserInfo& room = _client->Info();
    _amount.Model.SetDecimalMode(room.Usd, false);
    // The range must be known before Reset, which moves the slider to its minimum. The slider is
    // followed last, so that this first move does not reach HandleAmount.
    _amount.Model.SetAmountRange(room.BonusMinPrice, room.BonusMaxPrice);
    Reset();
    FollowToggle();
    _amount.SliderValue.Subscribe(*this, &MobileBuyBonusController::HandleAmount);
}

void MobileBuyBonusController::OnChoice(bool isBuying) {
    if (_clamping)
        return;
    if (isBuying)
        SendPurchase();
    else
        _client->SendMessage(ClientToServer::CancelBuyBonus);
}

void MobileBuyBonusController::HandleAmount(std::int64_t units) {
    if (_clamping)
        return;
    // Setting the slider or the toggle below calls back into this class, and the flag makes those
    // calls return at once. It is restored on each way out, the early return included.
    const QScopedValueRollback clamping(_clamping, true);
    if (!_toggleView.Toggle.Get() || !_client->Seats.IsYouSitting()) {
        _client->SendMessage(ClientToServer::CancelBuyBonus);
        return Reset();
    }
    // The minimum is exempt from rounding. With a minimum of 200 and a step of 500 it would
    // otherwise jump to 500 and could not be chosen.
    if (units != _amount.MinValue())
        _amount.SliderValue.Set(RoundBonus(units, PhoneBonusStep(_client->Info()), _amount.MaxValue()));
    SendPurchase();
}

void MobileBuyBonusController::ShowSyncedPurchase(int amount) {
    // The server already holds this bet, so ticking the toggle must not send it a new purchase.
    const QScopedValueRollback clamping(_clamping, true);
    _amount.Model.SetAmount(amount);
    _toggleView.Toggle.Set(true);
    _slider.Hide();
}

void MobileBuyBonusController::SendPurchase() {
    _client->SendMessage(ClientToServer::BuyBonus, _amount.Model.Amount().ToInt32());
}

void MobileBuyBonusController::Reset() {
    _toggleView.Toggle.Set(false);
    _amount.SliderValue.Set(_amount.MinValue());
}

} // namespace Nimbra::Poker::Client
