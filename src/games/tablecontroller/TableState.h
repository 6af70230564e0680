#pragma once

#include "engine/core/Decimal.h"
#include "games/tablecontroller/rules/RoomRules.h"

namespace Nimbra::TableController {

/// What every table of the family knows of the player, the room and the round.
struct TableState {
    // From the welcome.
    std::int32_t userId = 0;
    QString token;
    QString roomName;
    QString agentName;
    RoomRules Room;

    // From the polls. The name is how the player's seat is found, and is empty for the first second or so.
    QString username;
    Decimal money;

    std::int32_t connectionId = 0;
    std::int32_t commisionRate = 0;
    /// The seconds left, as the server last told them.
    int timer = 0;

    /// Set by a seat assignment that names the player, never by the list of seats that a newcomer gets.
    bool isSitting = false;
    /// The player's seat is reserved until a buy-back or a request to continue is confirmed.
    bool isAway = false;
    /// The time before the deal, in which bets are placed.
    bool preStartGame = false;
    bool isOnGame = false;
    /// The player takes part in the running round.
    bool isPlaying = false;

    bool IsMe(const QString& name) const { return !name.isEmpty() && name == username; }
    bool IsUsd() const;
    /// With grouped thousands, and with two decimals in a "usd" room.
    QString MoneyText(const Decimal& amount) const;
};

} // namespace Nimbra::TableController
