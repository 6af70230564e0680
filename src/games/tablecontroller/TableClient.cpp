/*
 * Turns a table's requests into messages under the op codes of its game, and routes what arrives
 * to handlers kept in a map by op code. Construction fills that map; dispatching begins only once
 * `OnValidated` has read the room, so no handler meets a table without its rules. Handlers change
 * the table's state and leave no copy of it here. The connection callbacks stir the clock, which
 * is what makes the table redraw at the end of the frame. A departure in a game with away flags
 * closes the connection, and `_hasLeftAsAway` carries that fact over to the report of the loss.
 */
#include "games/tablecontroller/TableClient.h"

#include "framework/gameclient/GameClientEntry.h"
#include "framework/net/WireError.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {
namespace {

namespace Packets = CommonSequencedPacket;
using Tarn::GameClient::GameClientEntry;

/// The reason that the client itself gives when the server has taken the player's seat away.
constexpr auto PlayerAway = "PlayerAway";

} // namespace

// The table must be fully constructed first, because the handler groups read its traits while they
// register. They run before the body of a derived constructor, so a handler that a game adds there
// under the same op code replaces the shared one.
TableClient::TableClient(TableManager& table, const FamilyOpCodes& opCodes, const QString& className)
    : _logger(className), _table(table), _opCodes(opCodes) {
    table.server = this;
    HandleSessionMessages();
    HandleChatMessages();
    HandleSeatMessages();
    HandleSeatRequestAnswers();
    HandleRoundMessages();
}

void TableClient::CheckMoney(std::int32_t userId, const QString& token) {
    SendMessage(_opCodes.CHECK_MONEY, Packets::Int32StringPacket{userId, token});
}

void TableClient::CheckUsername(std::int32_t userId) {
    SendMessage(_opCodes.CHECK_USERNAME, userId);
}

void TableClient::RequestBuyIn(std::int32_t userId, int seatNumber, const Decimal& buyInAmount) {
    SendMessage(_opCodes.REQUEST_BUY_IN, Packets::BuyInPacket{userId, seatNumber, buyInAmount});
}

void TableClient::SendChat(const QString& username, const QString& chatText) {
    _logger.Info(username + " said " + chatText);
    SendMessage(_opCodes.SEND_CHAT, Packets::DoubleStringPacket{username, chatText});
}

void TableClient::SendEmoji(int emojiNumber) {
    SendMessage(_opCodes.SEND_EMOJI, emojiNumber);
}

void TableClient::SendSeatPosition(int seatNumber, const Decimal& sitInMoney, std::int32_t userId, const QString& token,
                                   const QString& username) {
    SendMessage(_opCodes.SEND_SEAT_POSITION,
                Packets::SeatDetailPacket{seatNumber, sitInMoney, 0, userId, token, username});
    _logger.Info(QString("Seat %1 is requested by %2 with %3, user id %4")
                     .arg(seatNumber)
                     .arg(username, sitInMoney.ToString())
                     .arg(userId));
}

// Standing up travels under the same op code as a request for a seat; only the game's
// `StandUpSeat` in place of a seat number tells them apart.
void TableClient::StandUp(std::int32_t userId, const QString& username) {
    const Packets::SeatDetailPacket request{
        .seatNumber = _table.Traits.StandUpSeat, .userId = userId, .username = username};
    SendMessage(_opCodes.SEND_SEAT_POSITION, request);
}

void TableClient::RequestQuickSeat(const Decimal& sitInAmount, std::int32_t roomSettingId) {
    const ClientViewerRequestQuickSeatPacket request{.AgentName = _table.agentName,
                                                     .SitInAmount = sitInAmount,
                                                     .RoomSettingId = roomSettingId,
                                                     .CapsaSitAsDealer = _table.SitIn.SitsAsDealer()};
    Log::Line(QString("RequestQuickSeat %1, as dealer: %2")
                  .arg(sitInAmount.ToString(), request.CapsaSitAsDealer ? "True" : "False"));
    SendMessage(_opCodes.REQUEST_QUICK_SEAT, request);
    _logger.Info("REQUEST QUICK SEAT");
}

void TableClient::RequestContinuePlay() {
    SendMessage(_opCodes.REQUEST_CONTINUE_PLAY);
}

// The op code is optional. `value()` throws in a game without it, before anything is sent or the
// dialog is touched.
void TableClient::RequestAsDealer() {
    SendMessage(_opCodes.REQUEST_AS_DEALER.value());
    _table.DealerSeat.OfferDealerDialog(false);
}

void TableClient::SendSideBet(int seatNumber1, const QString& username1, int seatNumber2, const QString& username2) {
    SendMessage(_opCodes.SEND_SIDE_BET.value(), Packets::SideBetPacket{seatNumber1, username1, seatNumber2, username2});
}

void TableClient::ClearBet() {
    SendMessage(_opCodes.CLEAR_BET.value());
}

void TableClient::SubmitCards(const QString& username, const QString& stringOfCards) {
    SendMessage(_opCodes.SUBMIT_CARDS.value(), Packets::DoubleStringPacket{username, stringOfCards});
}

void TableClient::On(AnyOpCode opCode, std::function<void()> handler) {
    _handlers[opCode.Value] = [handler = std::move(handler)](const Message&) { handler(); };
}

void TableClient::OnValidated(const JoinedGameServerPacket& packet) {
    _table.GetClock().Stir();
    // Subscribed before the room is read, so that a loss is reported even when the welcome turns
    // out to be unusable.
    OnDisconnected.Subscribe(*this, &TableClient::HandleLoss);
    Log::Line("Validated by GameServer!");
    _table.roomName = packet.RoomName;
    _table.agentName = packet.AgentName;
    try {
        _table.EnterRoom(SetUpRoom(packet));
    } catch (const WireError& error) {
        // Returning here skips the user id, the token and the subscription of `Dispatch`, so the
        // table handles no messages.
        _logger.Error(error);
        _table.Dialogs.ShowGeneralLog("^table_unusable");
        return;
    }
    // A positive id and a token that is not empty are what the table's polls wait for.
    _table.userId = packet.DatabaseUserId;
    _table.token = packet.DatabaseToken;
    Log::Line(QString("YOU RECEIVED USERID : %1").arg(packet.DatabaseUserId));
    OnMessageReceived.Subscribe(*this, &TableClient::Dispatch);
}

void TableClient::OnReconnected() {
    _table.GetClock().Stir();
    if (_table.isPlaying)
        GameClientEntry::reconnectable = true;
}

// When the player is sent off as away, the first report carries `PlayerAway` and shows the away
// dialog; the second carries another reason, finds `_hasLeftAsAway` set and shows nothing.
void TableClient::HandleLoss(const QString& reason) {
    _table.GetClock().Stir();
    // A close of our own is reported a second time, as "Not Connected".
    if (reason == PlayerAway)
        _table.Dialogs.ShowAwayDisconnectedDialog();
    else if (!_hasLeftAsAway)
        _table.Dialogs.ShowDisconnectedDialog();
}

// An op code without a handler is ignored, though it still stirs the clock.
void TableClient::Dispatch(const Message& message) {
    _table.GetClock().Stir();
    if (const auto handler = _handlers.find(message.OpCode); handler != _handlers.end())
        handler->second(message);
}

// The table frees the seat first. Without away flags it also sends the stand-up request itself,
// and the connection stays open.
void TableClient::HandleDeparture(const QString& username) {
    _logger.Info("Client Username : " + username + " Left");
    _table.OnClientLeft(username);
    if (!_table.IsMe(username) || !_table.Traits.HasAwayFlags)
        return;
    // Both flags are set before the close, so that they already hold when `HandleLoss` hears of
    // it.
    GameClientEntry::reconnectable = false;
    _hasLeftAsAway = true;
    Disconnect(PlayerAway);
}

} // namespace Nimbra::TableController
