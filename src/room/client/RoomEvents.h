#pragma once

#include "engine/core/Event.h"
#include "framework/packets/RoomPackets.h"
#include "room/client/SoundCode.h"

/// What the Poker, Bandar Sakong and SuperTen tables share. A seat number in an event has been checked by the client.
namespace Nimbra::Room::Client {

/// The events that each game raises from op codes of its own.
struct IRoomImplementedMesssageHandler {
    Event<> GameStart;
    Event<> GameEndCleanUp;
    Event<SoundCode> PlaySound;
};

/// The events of the op codes that all card rooms share.
struct IRoomMessageHandler : IRoomImplementedMesssageHandler {
    Event<> NotEnoughAccountChips;
    Event<> TooMuchMoneyKick;
    Event<UpdateSittingChipsPacket> UpdateSittingChips;
    Event<Decimal> UpdateAccountChips;
    Event<ChatPacket> PlayerChat;
    Event<EmojiPacket> PlayerEmoji;
    Event<> SessionMaintenance;
    Event<> SessionLogOut;
    Event<> SessionAfk;
    Event<> SessionMultipleLogin;
    Event<> SessionEnded;
    Event<> AfkAskStay;
    Event<> AfkStaying;
    Event<> AfkTimeOut;
    Event<> BuyBackAsk;
    Event<> PlayerBuyBack;
    Event<> BuyBackNoMoney;
    Event<> BuyBackTimeOut;
    Event<int> MarkPlayerAtSeatAsReserved;
    Event<int> UnmarkPlayerAtSeatAsReserved;
    Event<SittingPlayerInfoPacket> PlayerTakeSeat;
    Event<int> PlayerLeaveSeat;
    Event<int> YouTakeSeat;
    Event<> YouLeaveSeat;
    Event<QString> SuccessRequestQuickSeat; ///< The new room's ticket.
    Event<QString> FailedRequestQuickSeat;  ///< The reason's key.
    Event<QString> GameLog;
    Event<int> StartGameStartTimer; ///< Seconds.
    Event<> CancelGameStartTimer;
    Event<QString> FailedRequestSitDown; ///< The reason's key.
    Event<> AgentNoMoney;
};

/// The state of the room, as it is told to a client that joins or rejoins.
struct IRoomSyncClient {
    Event<SittingPlayerInfoPacket> SyncPlayerAtSeat;
    Event<int> SyncYouTookSeat;
    Event<PlayerReservedPacket> SyncMarkPlayerReserved;
    Event<int> SyncGameSessionStarterTimer;
};

/// The turning points of a round, without the packets in which each game words them. The shared views follow these.
struct IRoundEvents {
    Event<int> RoundStarted; ///< The round's number.
    Event<int> RoundResumed; ///< The same, for a round that was running when the player joined.
    Event<> YouAreDealtIn;
    Event<> YouResumeRound; ///< The player holds cards in the resumed round.
    Event<int> OnPlayerFolded;
};

} // namespace Nimbra::Room::Client
