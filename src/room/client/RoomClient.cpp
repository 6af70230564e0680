/*
 * Routes each server message through three handlers in turn: sync, room, then the game's own. Each
 * switches over its own op codes and lets the rest fall through without effect. Most cases end in
 * `Relay`, which reads and checks the payload before raising an event, or in a bare raise where
 * there is no payload to pass on. Nothing is subscribed until the server has validated the client.
 */
#include "room/client/RoomClient.h"

#include "framework/gameclient/GameClientEntry.h"
#include "framework/packets/Constance.h"
#include "framework/packets/OpCodes.h"

namespace Nimbra::Room::Client {

using Tarn::GameClient::GameClientEntry;

// The order matters. `ReadWelcome` comes first because it makes the record that `Info` returns,
// and the handlers are in place before `OnValidatedByServer` is raised, so its listeners find the
// info, the clamper and the message routing ready.
void RoomClient::OnValidated(const JoinedGameServerPacket& packet) {
    _clamper = SliderClamping(ReadWelcome(packet));
    OnMessageReceived.Subscribe(*this, &RoomClient::HandleSyncMessage);
    OnMessageReceived.Subscribe(*this, &RoomClient::HandleRoomMessage);
    OnMessageReceived.Subscribe(*this, &RoomClient::HandleGameMessage);
    OnValidatedByServer.Raise(Info());
    // Being dealt in and resuming a round both set the flag, and the end of the round clears it,
    // so merely watching a round does not set it here.
    WhenYouPlay(*this, [] { GameClientEntry::reconnectable = true; });
    GameEndCleanUp.Subscribe(*this, [] { GameClientEntry::reconnectable = false; });
}

void RoomClient::RelaySeat(const IncommingMessage& message, Event<int>& event) const {
    // An `int` has no `Seat` member, so the check built into `Relay` is compiled out for it and
    // the range check has to be passed in.
    Relay(message, event, [this](int seat) { RequireSeat(seat); });
}

void RoomClient::RelaySound(const IncommingMessage& message) {
    // The narrowing keeps the low byte alone: 258 becomes 2, `Raise`. Without a listener the
    // payload is not even read.
    if (PlaySound.HasSubscribers())
        PlaySound.Raise(static_cast<SoundCode>(static_cast<std::uint8_t>(message.AsInt())));
}

void RoomClient::HandleSyncMessage(const IncommingMessage& message) {
    using Op = RoomSyncOpCode;
    switch (message.Op<Op>()) {
    case Op::PlayerAtSeat: return Relay(message, SyncPlayerAtSeat);
    case Op::YouTookSeat: return RelaySeat(message, SyncYouTookSeat);
    case Op::PlayerReserved: return Relay(message, SyncMarkPlayerReserved);
    case Op::GameSessionStarterTimer: return Relay(message, SyncGameSessionStarterTimer);
    // Dropped here; the event of this name is raised from the room's op code in
    // `HandleRoomMessage`.
    case Op::UpdateSittingChips: return;
    }
}

void RoomClient::HandleRoomMessage(const IncommingMessage& message) {
    using Op = RoomServerToClient;
    switch (message.Op<Op>()) {
    case Op::NotEnoughAccountChips: return NotEnoughAccountChips.Raise();
    case Op::TooMuchMoneyKick: return TooMuchMoneyKick.Raise();
    case Op::UpdateSittingChips: return Relay(message, UpdateSittingChips);
    // Both codes carry the balance as a Decimal and feed one event, so listeners need not know
    // which kind of wallet is in use.
    case Op::UpdateAccountChip:
    case Op::UpdateSeemlessWallet: return Relay(message, UpdateAccountChips);
    case Op::PlayerChat: return Relay(message, PlayerChat);
    case Op::PlayerEmoji: return Relay(message, PlayerEmoji);
    case Op::SessionEnded: return SessionEnded.Raise();
    case Op::MultipleLogin: return SessionMultipleLogin.Raise();
    case Op::AFK: return SessionAfk.Raise();
    case Op::LogOut: return SessionLogOut.Raise();
    case Op::Maintenance: return SessionMaintenance.Raise();
    case Op::AfkAskStay: return AfkAskStay.Raise();
    case Op::AfkStaying: return AfkStaying.Raise();
    case Op::AfkTimeOut: return AfkTimeOut.Raise();
    case Op::AskBuyBack: return BuyBackAsk.Raise();
    case Op::PlayerBuyBack: return PlayerBuyBack.Raise();
    case Op::BuyBackNoMoney: return BuyBackNoMoney.Raise();
    case Op::BuyBackTimeOut: return BuyBackTimeOut.Raise();
    case Op::MarkPlayerAtSeatAsReserved: return RelaySeat(message, MarkPlayerAtSeatAsReserved);
    case Op::UnmarkPlayerAtSeatAsReserved: return RelaySeat(message, UnmarkPlayerAtSeatAsReserved);
    case Op::PlayerTakeSeat: return Relay(message, PlayerTakeSeat);
    case Op::PlayerLeaveSeat: return RelaySeat(message, PlayerLeaveSeat);
    case Op::YouTakeSeat: return RelaySeat(message, YouTakeSeat);
    case Op::YouLeaveSeat: return YouLeaveSeat.Raise();
    // The flag is set before relaying, so listeners already see the new value, and it changes even
    // when nobody listens and `Relay` returns early.
    case Op::SuccessRequestQuickSeat: Constance::isViewer = false; return Relay(message, SuccessRequestQuickSeat);
    case Op::FailedRequestQuickSeat: Constance::isViewer = true; return Relay(message, FailedRequestQuickSeat);
    case Op::GameLog: return Relay(message, GameLog);
    case Op::StartGameStartTimer: return Relay(message, StartGameStartTimer);
    case Op::CancelGameStartTimer: return CancelGameStartTimer.Raise();
    // The hook runs ahead of the event and does not depend on there being a subscriber.
    case Op::FailedRequestSitDown: OnSitDownRefused(); return Relay(message, FailedRequestSitDown);
    case Op::AgentNoMoney: return AgentNoMoney.Raise();
    case Op::Announcement:
    case Op::AddedIntoQueueList:
    case Op::InQueued:
    case Op::PlayerGift: return;
    }
}

} // namespace Nimbra::Room::Client
