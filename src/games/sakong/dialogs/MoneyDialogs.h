#pragma once

#include "games/sakong/BandarSakongClient.h"
#include "room/dialogs/BuyInDialogs.h"
#include "room/dialogs/RefillDialogs.h"

// The four dialogs for money, with the limits of a banker's table: no maximum but the account, a player's least
// buy-in that is the room's largest bet, and a banker's of its own.
namespace Nimbra::BandarSakong::Client {

/// A range whose lower bound lies above the upper one is the lower bound alone; the server judges it.
AmountDialog::Range LowerWins(AmountDialog::Range range);

class SitDownDialogController : public Room::Client::SitDownDialogController {
public:
    using Room::Client::SitDownDialogController::SitDownDialogController;

private:
    [[nodiscard]] SitInSetting RoomSetting() const override;
    [[nodiscard]] Range Bounds() const override;
    void ShowLimits() override;
};

/// Its check box asks for the banker's seat.
class QuickSeatDialogController : public Room::Client::QuickSeatDialogController {
public:
    using Room::Client::QuickSeatDialogController::QuickSeatDialogController;

    void Construct(RoomClient& client, GeneralDialogController& generalDialog, IScenes& scenes);

private:
    [[nodiscard]] Range Bounds() const override;
    void ShowLimits() override;
    void ApplyOption(ClientViewerRequestQuickSeatPacket& request) const override;
    void HandleSuccessRequestQuickSeat(const QString& uid) override;

    GeneralDialogController* _generalDialogController = nullptr;
};

/// Offered on sitting down, and after a round to a seat that still holds a player's least buy-in. Its dialog holds
/// the seat for 20 seconds.
class TopUpDialogController : public Room::Client::TopUpDialogController {
public:
    using Room::Client::TopUpDialogController::TopUpDialogController;

private:
    [[nodiscard]] bool HasRoomForTopUp() const override;
    [[nodiscard]] Decimal Minimum() const override;
    [[nodiscard]] Range Bounds() const override;
    void FollowSeat(const RoomClient& client) override;
    void HandleTopUp() override;
};

/// For the banker, the least is what the seat lacks of the banker's least buy-in.
class BuyBackDialogController : public Room::Client::BuyBackDialogController {
public:
    using Room::Client::BuyBackDialogController::BuyBackDialogController;

private:
    [[nodiscard]] Range Bounds() const override;
};

} // namespace Nimbra::BandarSakong::Client
