// What the messages that all games of the family share do to the table.

#include "framework/packets/Constance.h"
#include "games/tablecontroller/TableClient.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {

namespace Packets = CommonSequencedPacket;

// Each handler captures its own text, because it runs long after the local `texts` is gone.
void TableClient::HandleSessionMessages() {
    const SessionTexts& texts = _table.Traits.Texts;
    const auto endsSession = [this](AnyOpCode opCode, const char* text) {
        On(opCode, [this, text] { _table.Dialogs.ShowGeneralLog(text); });
    };
    endsSession(_opCodes.Maintenance, texts.Maintenance);
    endsSession(_opCodes.LogOut, texts.LogOut);
    endsSession(_opCodes.AFK, texts.AFK);
    endsSession(_opCodes.MultipleLogin, texts.MultipleLogin);
    // Loads the login scene directly, without the phone-scene condition of `LeaveFor`.
    On(_opCodes.SESSION_END, [this] { _table.Services.Scenes.Load(SceneNames::Login); });
    On(_opCodes.SAME_IP, [this] { _table.Dialogs.SameIpDialog(); });
    On(_opCodes.AGENT_NO_MONEY, [this, text = texts.AgentNoMoney] { _table.Dialogs.ShowGeneralDialog(text); });
    On<std::int32_t>(_opCodes.BOARDCAST_COMMISION_RATE, [this](std::int32_t rate) { _table.commisionRate = rate; });
    // The wallet, as opposed to the money on a seat. It decides whether a buy-back is offered and
    // whether the top-up button shows.
    On<Decimal>(_opCodes.RETURN_MONEY, [this](const Decimal& money) { _table.money = money; });
    // The first name that is not empty releases the routines that wait for it: the one that hides
    // the loading background and the one that confirms that the player sits.
    On<QString>(_opCodes.RETURN_USERNAME, [this](const QString& username) { _table.username = username; });
}

// Both chat codes reach the chat in the same way; `speaker` only marks the log line. It is kept as
// a bare pointer, which is sound because the callers pass string literals.
void TableClient::HandleChatMessages() {
    const auto isChat = [this](AnyOpCode opCode, const char* speaker) {
        On<Packets::DoubleStringPacket>(opCode, [this, speaker](const auto& chat) {
            _logger.Info(speaker + chat.value1 + " said : " + chat.value2);
            _table.Chat.BoardcastChat(chat.value1, chat.value2);
        });
    };
    isChat(_opCodes.BOARDCAST_CHAT, "username : ");
    isChat(_opCodes.BOARDCAST_CHAT_ROBOTAI, "RobotAI : ");

    // `sender` is generic because a game identifies it either by name or by connection id, and the
    // chat is given whichever it is. In the Capsa scene the emoji is logged but not passed to the
    // chat.
    const auto showEmoji = [this](const QString& loggedSender, const auto& sender, int emojiNumber) {
        _logger.Info(loggedSender + " Share emoji number : " + QString::number(emojiNumber));
        if (_table.Services.Scenes.ActiveSceneName() != SceneNames::Capsa)
            _table.Chat.BoardcastEmoji(sender, emojiNumber);
    };
    // The trait picks the packet once, at registration, and the two packets order their values
    // differently. By name, {5, "ann"} is emoji 5 from ann; by connection, {17, 5} is emoji 5 from
    // connection 17. Swapping the values in the second case would still compile.
    if (_table.Traits.Emoji == EmojiSender::ByName) {
        On<Packets::Int32StringPacket>(_opCodes.BOARDCAST_EMOJI, [showEmoji](const auto& emoji) {
            showEmoji("username : " + emoji.value2, emoji.value2, emoji.value1);
        });
    } else {
        On<Packets::DoubleInt32Packet>(_opCodes.BOARDCAST_EMOJI, [showEmoji](const auto& emoji) {
            showEmoji("ConnectionId : " + QString::number(emoji.value1), emoji.value1, emoji.value2);
        });
    }
}

// Seat numbers go to the table as they arrive. `SeatAt` checks them there and throws for a seat
// that the table lacks, before the state changes.
void TableClient::HandleSeatMessages() {
    On<Packets::SeatDetailPacket>(_opCodes.ASSIGN_SEAT_POSITION, [this](const auto& seat) {
        _logger.Info(
            QString("ASSIGN SEAT POSITION, ConnectionId : %1, Seat Number : %2").arg(seat.userId).arg(seat.seatNumber));
        _table.AssignSeatPosition(seat.seatNumber, seat.sitInMoney, seat.betAmount, seat.userId, seat.username);
    });
    On<Packets::IntDecimalPacket>(_opCodes.ASSIGN_SEAT_MONEY, [this](const auto& seat) {
        Log::Line(QString("Seat%1 Money : %2").arg(seat.value1).arg(seat.value2.ToString()));
        _table.AssignSeatMoney(seat.value1, seat.value2);
    });
    // Goes through `HandleDeparture` and not straight to the table, since the player's own
    // departure may also have to close the connection.
    On<StringPacket>(_opCodes.ON_CLIENT_LEFT, [this](const auto& player) { HandleDeparture(player.value); });
    On<Int32Packet>(_opCodes.SHOW_BUY_BACK, [this](const auto& seat) { _table.ShowBuyBack(seat.value); });
    On<Int32Packet>(_opCodes.SHOW_CONTINUE_PLAY, [this](const auto& seat) { _table.ShowContinuePlay(seat.value); });
    On<Int32Packet>(_opCodes.ASSIGN_CONTINUE_PLAY, [this](const auto& seat) { _table.AssignContinuePlay(seat.value); });
    // In a game without top-up the code gets no handler here, so `Dispatch` passes over it unless
    // the game adds one.
    if (_table.Traits.HasTopUp) {
        On<Int32Packet>(_opCodes.ASSIGN_TOO_MUCH_MONEY,
                        [this](const auto& seat) { _table.AssignTooMuchMoney(seat.value); });
    }
    if (_opCodes.OFFER_AS_DEALER)
        On(*_opCodes.OFFER_AS_DEALER, [this] { _table.DealerSeat.OfferDealerDialog(true); });
}

// A refused quick seat makes the player a viewer again, undoing what `TakeQuickSeat` sets on
// success. A refused sit-down leaves `isViewer` as it was.
void TableClient::HandleSeatRequestAnswers() {
    On<QString>(_opCodes.ASSIGN_QUICK_SEAT, [this](const QString& answer) { TakeQuickSeat(answer); });
    On<QString>(_opCodes.FAILED_REQUEST_QUICK_SEAT, [this](const QString& reason) {
        Constance::isViewer = true;
        Log::Line("FAILED_REQUEST_QUICK_SEAT, reason : " + reason);
        _table.Dialogs.ShowGeneralDialog(reason);
    });
    On<QString>(_opCodes.FAILED_SIT_DOWN, [this](const QString& reason) {
        Log::Line("FAILED_SIT_DOWN : " + reason);
        _table.Dialogs.ShowGeneralDialog(reason);
    });
}

// The timer and the room details only store values; the redraw that `Dispatch` has already caused
// by stirring the clock follows at the end of the frame.
void TableClient::HandleRoundMessages() {
    On<BytePacket>(_opCodes.TIMER, [this](const auto& timer) { _table.timer = timer.value; });
    On<Packets::RoomDetailPacket>(_opCodes.ROOM_DETAILS, [this](const auto& room) {
        _table.connectionId = room.connectionId;
        _table.preStartGame = room.preStartGame;
        _table.isOnGame = room.isOnGame;
    });
    // The phase is passed on as it is. A value of 1 logs the start of the betting time, while 0 or
    // 2 logs its end.
    On<BytePacket>(_opCodes.PRE_START_GAME, [this](const auto& phase) {
        _table.PreStartGame(phase.value);
        _logger.Info(phase.value == TableManager::BettingOpens ? "PRE START GAME!!" : "DONE/CANCELED PRE START GAME!!");
    });
    On(_opCodes.START_GAME, [this] {
        _logger.Info("START GAME!!");
        _table.StartGame();
    });
    On<Packets::ByteBooleanPacket>(_opCodes.SUBMITTED_CARDS, [this](const auto& seat) {
        _logger.Info(QString("Seat Number:%1 has submitted cards").arg(seat.value1));
        _table.SubmittedCards(seat.value1, seat.value2);
    });
    On(_opCodes.START_NEW_GAME, [this] {
        _logger.Info("START NEW GAME!!");
        _table.StartNewGame();
    });
}

// The answer is either the marker for the dealer queue or the uid of the room to join. The marker
// counts only in a game that has REQUEST_AS_DEALER, and then the player stays in this scene.
void TableClient::TakeQuickSeat(const QString& answer) {
    Constance::isViewer = false;
    if (_opCodes.REQUEST_AS_DEALER && answer == AddedIntoQueueList) {
        _table.DealerSeat.EnableDealerWaitingList(Tr("^added_into_dealer"));
        return;
    }
    // Stored before the load, because the choice of room has to outlast this table: the active
    // scene is loaded anew.
    Tarn::GameClient::UidFromLobby::JoiningRoomUid = answer;
    Log::Line("Success requesting join room, opening game scene");
    IScenes& scenes = _table.Services.Scenes;
    scenes.Load(scenes.ActiveSceneName());
}

} // namespace Nimbra::TableController
