/*
 * Holds the poker client and the widgets of its table as members, each tied to a scene node by its
 * path. The binding order is fixed here, since OnBind is final, and a derived entry adds its own
 * part through BindControls. Members are built in the order of their declaration, which gives them
 * their nodes; they get the client later, in OnBind.
 */
#pragma once

#include "games/poker/sidebets/JackpotDisplays.h"
#include "games/poker/sidebets/SideBetResults.h"
#include "games/poker/table/AnchorTables.h"
#include "games/poker/table/PotViewController.h"
#include "games/poker/table/StatusLabels.h"
#include "room/RoomEntry.h"
#include "room/table/RoundWidgets.h"

namespace Nimbra::Poker::Client {

/// The installer of the poker table. Each arrangement of the scene adds its own controls.
class PokerClientEntry : public RoomEntry {
public:
    using RoomEntry::RoomEntry;

protected:
    // Called as the last step of OnBind, when the table, the side bets and the dialogs are already
    // bound, so an override can rely on them.
    virtual void BindControls(PokerClient& client) = 0;

private:
    Tarn::GameClient::IGameClientImplementation& ClientImplementation() final { return _client; }
    void OnBind() final;
    void BindTable();
    void BindSideBets();
    void DressTable();

    // Declared ahead of the widgets, so it is destroyed after them and outlives the views that
    // were constructed with it.
    PokerClient _client;
    Node _table{*this, "table"};

    SeatsPositionInitializer _seatAnchors{*this, "seatAnchors"};
    BetsPositionInitializer _betAnchors{*this, "betAnchors"};
    PotsPositionInitializer _potAnchors{*this, "potAnchors"};
    DealerIconPositionInitializer _dealerIconAnchors{*this, "dealerIconAnchors"};
    YourHoldingCardPositionInitializer _yourCardAnchors{*this, "yourCardAnchors"};

    BetViewController _bets{*this, "bets"};
    PlayerViewController _players{*this, "seats"};
    CommunityCardController _board{*this, "board"};
    YourHoldingCardController _yourCards{*this, "yourCards"};
    PotViewController _pots{*this, "pots"};
    DealerIconController _dealerIcon{*this, "dealerIcon"};
    GameStartTimerController _startTimer{*this, "startTimer"};
    MinimumPlayerController _tooFewPlayers{*this, "tooFewPlayers"};
    DisableOnCondition _privateMark{*this, "privateMark", {.enableOnPrivatePoker = true}};

    // The side bets and the jackpot meter carry the same Omaha condition, so a change to one
    // usually belongs in the other too.
    DisableOnCondition _sideBets{*this, "sideBets", {.disableOnOmaha = true}};
    DisableOnCondition _jackpotMeter{*this, "jackpotMeter", {.disableOnOmaha = true}};
    ProgressiveJackpotAmountUpdateListener _jackpotAmount{*this, "jackpotAmount"};
    BoughtJackpotBonusViewController _boughtSideBets{*this, "boughtSideBets"};
    WinJackpotBonusEffectController _winEffect{*this, "winEffect"};
    AllJackpotWinEventController _ticker{*this, "ticker"};

    MoneyDialogs<> _dialogs{*this};
};

} // namespace Nimbra::Poker::Client
