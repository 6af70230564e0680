#pragma once

#include "framework/SceneNames.h"

namespace Nimbra::TableController {

/// What the dialogs say when the server ends the session or refuses a seat: keys, or finished sentences.
struct SessionTexts {
    const char* Maintenance = "^server_maintenance";
    const char* LogOut = "^successfully_log_out";
    const char* AFK = "^inactive_too_long";
    const char* MultipleLogin = "^multiple_login";
    const char* AgentNoMoney = "^agent_no_money";
};

/// How BOARDCAST_EMOJI names its sender.
enum class EmojiSender { ByName, ByConnectionId };

/// Where the games of the family part ways, whatever the room. What depends on the room is in `RoomRules`, and what
/// needs code is a virtual function of `TableManager`.
struct TableTraits {
    /// SEND_SEAT_POSITION with this seat, which the table does not have, stands the player up.
    int StandUpSeat = 5;
    /// The one scene whose buttons lead away from the table. Null for any scene.
    const char* PhoneScene = nullptr;
    /// Where the button of the disconnected dialog leads.
    const char* DisconnectedExit = SceneNames::Lobby;
    SessionTexts Texts;
    EmojiSender Emoji = EmojiSender::ByName;
    /// The buy-back and continue-play prompts open only once the player counts as sitting.
    bool PromptsNeedSitting = true;
    /// A sit button shows the not-enough-chips notice when the wallet is short.
    bool ChecksBalanceForChosenSeat = true;
    /// The top-up button and dialog, and the too-much-money notice.
    bool HasTopUp = true;
    /// A reserved seat sits out, and a player who loses it is disconnected and shown the away dialog. Without this,
    /// that player stays at the table as a viewer.
    bool HasAwayFlags = true;
    /// The felt and the logo follow the currency server.
    bool DressesForCurrencyServer = true;
};

} // namespace Nimbra::TableController
