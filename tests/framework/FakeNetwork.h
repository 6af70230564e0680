#pragma once

#include "framework/net/Message.h"
#include "support/FakeWebSocket.h"

/// Plays a server on the far end of a fake socket.
namespace Nimbra::Testing {

using Tarn::Networking::AnyOpCode;
using Tarn::Networking::IncommingMessage;
using Tarn::Networking::OutgoingMessage;
using Tarn::Networking::Payload;
using Tarn::Networking::ResponseStatus;

inline std::vector<int> SentOpCodes(const FakeWebSocket& socket) {
    std::vector<int> opCodes;
    for (const QByteArray& frame : socket.Sent)
        opCodes.push_back(IncommingMessage::Parse(frame).OpCode);
    return opCodes;
}

inline void Push(FakeWebSocket& socket, AnyOpCode opCode, Payload payload = {}) {
    socket.Receive(OutgoingMessage(opCode, std::move(payload)).ToBytes());
}

/// Answers the request that the client sent as its frame number `index`.
inline void Reply(FakeWebSocket& socket, std::size_t index, ResponseStatus status, Payload payload = {}) {
    const auto request = IncommingMessage::Parse(socket.Sent.at(index));
    OutgoingMessage reply(request.OpCode, std::move(payload));
    reply.AckResponseId = request.AckResponseId;
    reply.Status = status;
    socket.Receive(reply.ToBytes());
}

} // namespace Nimbra::Testing
