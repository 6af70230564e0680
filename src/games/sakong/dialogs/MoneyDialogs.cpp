/*
 * Sets the limits of this table's sit-down, quick-seat, top-up and buy-back dialogs. Each Bounds
 * picks a least amount, passes it to the inherited Affordable, and lets LowerWins put right a
 * range whose upper end is too low. The room's greatest bet serves as a player's minimum, and the
 * banker has a separate one. Quick seat also handles an answer that puts the player in a queue
 * instead of giving a ticket.
 */
#include "games/sakong/dialogs/MoneyDialogs.h"

#include "framework/ui/Extensions.h"

namespace Nimbra::BandarSakong::Client {
namespace {

using Nimbra::Extensions::ToStringWithCommas;

/// The queued answer to a request for the banker's seat, in place of a ticket.
constexpr auto AddedIntoQueueList = "AddedIntoQueueList";

// The cast is unchecked, so these dialogs need a client whose Info() really returns this game's
// type, as BandarSakongClient does.
const RoomAndUserInfo& InfoOf(const RoomClient& client) {
    return static_cast<const RoomAndUserInfo&>(client.Info());
}

/// As the slider counts: whole units, or thousandths in a "usd" room.
Decimal Cut(const Decimal& amount, const RoomClient& client) {
    // For example, 12.3456 becomes 12.345 in a room that displays decimals and 12 in one that does
    // not.
    return amount.Truncate(client.Info().DisplayDecimal ? 3 : 0);
}

} // namespace

// A range of 300 to 200 becomes 300 to 300: the minimum is never lowered to meet the upper end,
// and the range does not come out inverted.
AmountDialog::Range LowerWins(AmountDialog::Range range) {
    range.Upper = std::max(range.Upper, range.Lower);
    return range;
}

SitInSetting SitDownDialogController::RoomSetting() const {
    const RoomAndUserInfo& room = InfoOf(GetClient());
    // A player's minimum is the room's greatest bet, not its least, so a stack bought at the
    // minimum covers the largest bet.
    return {.MinimumAmount = room.MaximumBet, .DealerMinimumAmount = room.Bandar};
}

AmountDialog::Range SitDownDialogController::Bounds() const {
    const bool isBanker = _takingSeat == Shared::BankerSeat;
    return LowerWins(Affordable(isBanker ? _setting.DealerMinimumAmount : _setting.MinimumAmount, 0));
}

void SitDownDialogController::ShowLimits() {
    _minimumText.SetText(ToStringWithCommas(_setting.MinimumAmount) + " / " +
                         ToStringWithCommas(_setting.DealerMinimumAmount));
    _maximumText.SetText(ToStringWithCommas(_setting.MinimumAmount));
}

void QuickSeatDialogController::Construct(RoomClient& client, GeneralDialogController& generalDialog, IScenes& scenes) {
    Room::Client::QuickSeatDialogController::Construct(client, generalDialog, scenes);
    // Kept for HandleSuccessRequestQuickSeat, which announces the waiting list through it.
    _generalDialogController = &generalDialog;
    // Before the first opening there is no level to take the bounds from.
    _option.IsOn.Subscribe(*this, [this] {
        if (_setting.RoomSettingId != 0 || _setting.MinimumAmount != 0)
            RefreshSliderRange();
    });
}

AmountDialog::Range QuickSeatDialogController::Bounds() const {
    // The same switch goes out in ApplyOption as the wish to be dealer, so the bounds on show
    // match the seat being requested.
    return LowerWins(Affordable(_option.IsOn.Get() ? _setting.DealerMinimumAmount : _setting.MinimumAmount, 0));
}

void QuickSeatDialogController::ShowLimits() {
    _minimumText.SetText(ToStringWithCommas(_setting.MinimumAmount) + " / " +
                         ToStringWithCommas(_setting.DealerMinimumAmount));
    _maximumText.SetText(ToStringWithCommas(_setting.MinimumAmount));
}

void QuickSeatDialogController::ApplyOption(ClientViewerRequestQuickSeatPacket& request) const {
    request.CapsaSitAsDealer = _option.IsOn.Get();
    request.FastRoom = false;
}

void QuickSeatDialogController::HandleSuccessRequestQuickSeat(const QString& uid) {
    // The marker arrives where a ticket would, so it has to be caught before the base handles the
    // text as one.
    if (uid == AddedIntoQueueList)
        return _generalDialogController->ShowAddedToDealerWaitingList();
    Room::Client::QuickSeatDialogController::HandleSuccessRequestQuickSeat(uid);
}

bool TopUpDialogController::HasRoomForTopUp() const {
    // Whole units are compared: against a minimum of 1,000, a stack of 999.9 counts as 999 and
    // fails, while exactly 1,000 passes.
    return GetClient().Seats.YourChips().Truncate() >= Minimum();
}

Decimal TopUpDialogController::Minimum() const {
    return InfoOf(GetClient()).MaximumBet;
}

AmountDialog::Range TopUpDialogController::Bounds() const {
    return LowerWins(Affordable(Minimum(), 0));
}

void TopUpDialogController::FollowSeat(const RoomClient& client) {
    client.WhenYouSit(*this, [this] { _topUpButton.Show(); });
}

void TopUpDialogController::HandleTopUp() {
    Open();
    StartHoldSeatTimer();
}

AmountDialog::Range BuyBackDialogController::Bounds() const {
    const RoomClient& client = GetClient();
    const RoomAndUserInfo& room = InfoOf(client);
    // A player is asked for the full minimum, whatever is left at the seat, while the banker is
    // asked only for what is lacking.
    if (!client.Seats.IsYours(Shared::BankerSeat))
        return LowerWins(Affordable(room.MaximumBet, 0));
    const Decimal lacking = Cut(Decimal(room.Bandar) - client.Seats.ChipsAt(Shared::BankerSeat), client);
    // With a banker's minimum of 10,000 and 7,500 at the seat, the least amount is 2,500. A seat
    // holding more than the minimum gives a negative difference, which is raised to 0.
    return LowerWins(Affordable(std::max(lacking, Decimal()), 0));
}

} // namespace Nimbra::BandarSakong::Client
