#pragma once

#include "games/superten/SuperTenClient.h"
#include "room/dialogs/RefillDialogs.h"

namespace Nimbra::SuperTen::Client {

/// The card rooms' top-up, which at this table also notes in the log each seat's new chips and each withdrawal of
/// the button.
class TopUpDialogController final : public Room::Client::TopUpDialogController {
public:
    using Room::Client::TopUpDialogController::TopUpDialogController;

private:
    void FollowSeat(const RoomClient& client) override;
    void disableTopUp() override;
};

} // namespace Nimbra::SuperTen::Client
