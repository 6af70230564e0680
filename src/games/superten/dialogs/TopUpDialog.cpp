/*
 * Adds log lines to the card rooms' top-up dialog. Each override sets up or writes its line and
 * then calls the base version, which keeps the dialog's own behaviour.
 */
#include "games/superten/dialogs/TopUpDialog.h"

#include "engine/core/Log.h"

namespace Nimbra::SuperTen::Client {

void TopUpDialogController::FollowSeat(const RoomClient& client) {
    client.UpdateSittingChips.Subscribe(*this, [](const Room::UpdateSittingChipsPacket& update) {
        const QString seat = QString::number(update.Seat);
        Log::Line(seat + QStringLiteral(" - ") + seat);
    });
    Room::Client::TopUpDialogController::FollowSeat(client);
}

void TopUpDialogController::disableTopUp() {
    Log::Line(QStringLiteral("disableTopUp"));
    Room::Client::TopUpDialogController::disableTopUp();
}

} // namespace Nimbra::SuperTen::Client
