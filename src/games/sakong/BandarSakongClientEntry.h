/*
 * Holds the client and the views of the table as members of one installer, with each view attached
 * by name to a node of the scene. The base reaches the client through ClientImplementation, and
 * OnBind connects the views to it.
 */
#pragma once

#include "games/sakong/controls/BetActionBar.h"
#include "games/sakong/dialogs/MoneyDialogs.h"
#include "games/sakong/table/ChipStacks.h"
#include "games/sakong/table/RoundViews.h"
#include "room/RoomEntry.h"

namespace Nimbra::BandarSakong::Client {

/// The installer of the Bandar Sakong table.
class BandarSakongClientEntry final : public RoomEntry {
public:
    using RoomEntry::RoomEntry;

private:
    Tarn::GameClient::IGameClientImplementation& ClientImplementation() override { return _client; }
    void OnBind() override;

    // Declared ahead of the views so that it is built before them and destroyed after them, as
    // they subscribe to its events.
    BandarSakongClient _client;

    SeatsPositionInitializer _seatAnchors{*this, "seatAnchors"};
    BetsPositionInitializer _betAnchors{*this, "betAnchors"};
    PlayerViewController _players{*this, "seats"};
    // This spawner, _bets and _ownBet are attached to the same "stacks" node, so renaming it in
    // the scene affects all three.
    ChipsStackViewSpawner _stacks{*this, "stacks"};
    SubmitBetViewController _bets{*this, "stacks"};
    BettingBetViewController _ownBet{*this, "stacks"};
    BetActionViewController _betBar{*this, "betBar"};
    FlipCardViewController _ownCards{*this, "ownCards"};
    TimerViewController _timer{*this, "timer"};
    WinAmountViewController _winAmounts{*this, "winAmounts"};
    // Over the whole scene: the amount is named in the top bar, the winning hand is shown on the felt.
    JackpotController _jackpot{*this, "."};
    NoDealerInRoomLabelController _noBanker{*this, "noBanker"};
    MobileChatButtonController _chat{*this, "chat"};
    MobileUserAccountInfoController _account{*this, "accountBox"};

    // The table brings its own dialogs because a banker's least buy-in differs from a player's.
    MoneyDialogs<SitDownDialogController, QuickSeatDialogController, TopUpDialogController, BuyBackDialogController>
        _dialogs{*this};
};

} // namespace Nimbra::BandarSakong::Client
