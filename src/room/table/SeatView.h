#pragma once

#include "framework/packets/RoomPackets.h"
#include "room/client/RoomInfo.h"
#include "room/views/ChatViews.h"
#include "room/views/PlayerWidgets.h"

namespace Nimbra::Room::Client {

/// An occupied seat, as every card room has it: RoomSeat.qml. It is pooled, and resets itself when it is given back.
class SeatView : public Component {
public:
    SeatView(Component& parent, const Node& node, IHttp& http);

    /// The player has sat down here.
    virtual void Occupy(const SittingPlayerInfoPacket& player, const RoomInfo& room);
    void MarkAsYours(bool isYours) { Set("highlighted", isYours); }

    /// Counts the seconds down to 0, in place of any earlier count.
    virtual void SetStatusReserved(int timeRemaining);
    /// Hides every badge. The winner sign stays until the round is forgotten.
    virtual void ClearStatus();
    /// Forgets the round.
    virtual void OnGameCleanUp();

    int Seat = 0;
    bool IsParticipant = false;
    Reactive<bool> DisplayDecimal;
    Reactive<Decimal> SittingChips;
    Client::ChatView ChatView{*this, "chatBubble"};
    Client::EmojiView EmojiView{*this, "emoji"};
    Node winnerSign{*this, "winnerSign"};

protected:
    void OnDespawn() override;

    Node _statusUnderlay{*this, "StatusUnderlay"};
    Label _statusReserved{*this, "Status_Reserved"};

private:
    void RefreshSittingChipText();

    Label _playerName{*this, "nameText"};
    Label _sittingChipsText{*this, "moneyText"};
    LoadImageFromUrl _profilePicture;
    TaskSlot _reservedCountdown;
};

/// A seat in a game with betting rounds, with its turn ring and the badge of its last action: BettingSeat.qml.
class BettingSeatView : public SeatView {
public:
    using SeatView::SeatView;

    /// Deals the seat its cards.
    virtual void OnGameStartAsParticipant() = 0;

    /// These two do nothing unless the seat is in the round.
    void StartOrUpdateActionTimer(Seconds duration, Seconds maxTimer);
    void ClearActionTurnTimer();

    virtual void SetStatusFolded();
    void SetStatusAllIn();
    void SetStatusCheck() { ShowOnly(_statusCheck); }
    void SetStatusCall() { ShowOnly(_statusCall); }
    void SetStatusRaise() { ShowOnly(_statusRaise); }
    /// Shows the badge that the first field of a game-log line stands for, if any.
    void ShowLoggedAction(const QString& gameLog);
    void SetStatusReserved(int timeRemaining) override;
    void ClearCheckCallRaise();
    void ClearStatus() override;
    void OnGameCleanUp() override;

private:
    void ShowOnly(const Node& badge);

    Node _statusFolded{*this, "Status_Folded"};
    Node _statusAllIn{*this, "Status_AllIn"};
    Node _statusCheck{*this, "Status_Check"};
    Node _statusCall{*this, "Status_Call"};
    Node _statusRaise{*this, "Status_Raise"};
    ActionTurnTimerView _actionTurnTimerView{*this, "turnRing"};
};

} // namespace Nimbra::Room::Client
