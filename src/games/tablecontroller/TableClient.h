#pragma once

#include "framework/gameclient/BaseGameClientImplementation.h"
#include "framework/packets/CommonSequencedPacket.h"
#include "games/tablecontroller/protocol/FamilyOpCodes.h"
#include "games/tablecontroller/rules/RoomRules.h"

#include <map>

namespace Nimbra::TableController {

class TableManager;

/// The game-server client of a table of the family. It sends the requests and handles the messages that all the games
/// share; a game adds its own with `On`, and reads its room in `SetUpRoom`. It keeps no state of the game.
class TableClient : public Tarn::GameClient::BaseGameClientImplementation {
public:
    void CheckMoney(std::int32_t userId, const QString& token);
    void CheckUsername(std::int32_t userId);
    /// A buy-back or a top-up.
    void RequestBuyIn(std::int32_t userId, int seatNumber, const Decimal& buyInAmount);
    void SendChat(const QString& username, const QString& chatText);
    void SendEmoji(int emojiNumber);
    void SendSeatPosition(int seatNumber, const Decimal& sitInMoney, std::int32_t userId, const QString& token,
                          const QString& username);
    void StandUp(std::int32_t userId, const QString& username);
    void RequestQuickSeat(const Decimal& sitInAmount, std::int32_t roomSettingId);
    void RequestContinuePlay();
    void RequestAsDealer();
    /// These three exist in some games only.
    void SendSideBet(int seatNumber1, const QString& username1, int seatNumber2, const QString& username2);
    void ClearBet();
    void SubmitCards(const QString& username, const QString& stringOfCards);

protected:
    using AnyOpCode = Tarn::Networking::AnyOpCode;

    /// `className` is the prefix of its log lines.
    TableClient(TableManager& table, const FamilyOpCodes& opCodes, const QString& className);

    /// Reads the room's limits from the welcome and prepares the game's own controls. Throws WireError when the
    /// welcome lacks a limit.
    virtual RoomRules SetUpRoom(const JoinedGameServerPacket& packet) = 0;

    /// Handles a message whose payload is a `Packet`, or a bare QString, std::int32_t or Decimal. It replaces an
    /// earlier handler, the family's included. A handler drops a bad message by throwing before it changes anything.
    template <class Packet, class Handler>
    void On(AnyOpCode opCode, Handler handler) {
        _handlers[opCode.Value] = [handler](const Message& message) { handler(message.Read<Packet>()); };
    }
    /// The same for a message whose payload is not read.
    void On(AnyOpCode opCode, std::function<void()> handler);

    Tarn::Logger::DebugLogger _logger;

private:
    using Message = Tarn::Networking::IncommingMessage;

    void OnValidated(const JoinedGameServerPacket& packet) final;
    void OnReconnected() final;
    void HandleLoss(const QString& reason);
    void Dispatch(const Message& message);

    void HandleSessionMessages();
    void HandleChatMessages();
    void HandleSeatMessages();
    void HandleSeatRequestAnswers();
    void HandleRoundMessages();
    void TakeQuickSeat(const QString& answer);
    void HandleDeparture(const QString& username);

    TableManager& _table;
    FamilyOpCodes _opCodes;
    std::map<std::int16_t, std::function<void(const Message&)>> _handlers;
    bool _hasLeftAsAway = false;
};

} // namespace Nimbra::TableController
