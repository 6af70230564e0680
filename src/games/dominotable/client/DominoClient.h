#pragma once

#include "framework/gameclient/BaseGameClientImplementation.h"
#include "framework/logging/Logger.h"

#include <map>

namespace Nimbra::DominoTable {

using Tarn::Networking::AnyOpCode;

/// The game-server endpoint of a domino or banker table. Each op code has at most one handler, which reads its payload
/// whole, checks it and throws before it changes anything when the message is bad; the connection then logs it and
/// drops it. Handlers are heard only from `SetHandler` on, that is after the room set-up.
class DominoClient : public Tarn::GameClient::BaseGameClientImplementation {
public:
    /// The server has accepted the player; the room set-up runs here.
    Event<JoinedGameServerPacket> OnValidatedByServer;
    /// A reconnection succeeded, and `reconnectable` has just been cleared.
    Event<> OnReconnectedByServer;

    /// Handles a message whose payload is a packet or a bare std::int32_t, Decimal or QString.
    template <class Payload, class Handler>
    void On(AnyOpCode opCode, Handler handler) {
        _handlers[opCode.Value] = [handler](const Message& message) { handler(message.Read<Payload>()); };
    }
    /// Handles a message whose payload is not read.
    void On(AnyOpCode opCode, std::function<void()> handler);

    /// Starts handing messages to the handlers.
    void SetHandler();

private:
    using Message = Tarn::Networking::IncommingMessage;

    void OnValidated(const JoinedGameServerPacket& packet) override { OnValidatedByServer.Raise(packet); }
    void OnReconnected() override { OnReconnectedByServer.Raise(); }
    void Dispatch(const Message& message) const;

    std::map<std::int16_t, std::function<void(const Message&)>> _handlers;
    bool _isHandling = false;
};

} // namespace Nimbra::DominoTable
