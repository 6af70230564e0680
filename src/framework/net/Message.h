#pragma once

#include "engine/time/Clock.h"
#include "framework/logging/Logger.h"
#include "framework/net/Payload.h"

#include <functional>
#include <optional>

/// One WebSocket message holds one frame: flags (1 byte), op code (2), payload length (4) and the payload; then a
/// request id (4) under `AckRequest`; then the answered request's id (4) and a status (1) under `AckResponse`.
///
/// On both kinds of message `AckRequestId` names this side's request, and `AckResponseId` the other side's.
namespace Nimbra::Tarn::Networking {

class IPeer;
class IncommingMessage;

enum class MessageFlag : std::uint8_t { AckRequest = 1, AckResponse = 2 };

enum class ResponseStatus : std::uint8_t {
    Default,
    Success,
    Timeout, ///< Made by the peer when no reply came in time.
    Error,
    Unauthorized,
    Invalid,
    Failed,
    NotConnected, ///< Made by the peer when the connection is down.
    NotHandled,
};

/// The status's name, or its number when it has none.
QString ToString(ResponseStatus status);

/// Takes the outcome of a request. With `Timeout` the response reads "Time out"; with `NotConnected` it is empty.
using ResponseCallback = std::function<void(ResponseStatus status, const IncommingMessage& response)>;

inline constexpr Seconds DefaultResponseCallbackTimeOutSec{60};

/// A frame to send.
struct OutgoingMessage {
    std::int16_t OpCode;
    QByteArray Data;
    std::optional<std::int32_t> AckRequestId;
    std::optional<std::int32_t> AckResponseId;
    /// Travels only in a reply.
    ResponseStatus Status = ResponseStatus::Default;

    explicit OutgoingMessage(AnyOpCode opCode, Payload payload = {})
        : OpCode(opCode.Value), Data(std::move(payload.Bytes)) {}

    bool HasData() const { return !Data.isEmpty(); }
    QByteArray ToBytes() const;
};

/// A received frame. Its readers start at the payload's first byte, ignore what is left over, and throw when the
/// payload is too short or malformed.
class IncommingMessage {
public:
    class Factory;

    std::uint8_t Flags = 0;
    std::int16_t OpCode;
    ResponseStatus Status = ResponseStatus::Default;
    std::optional<std::int32_t> AckRequestId;
    std::optional<std::int32_t> AckResponseId;
    IPeer* SenderPeer = nullptr;

    explicit IncommingMessage(AnyOpCode opCode, Payload payload = {})
        : OpCode(opCode.Value), _data(std::move(payload.Bytes)) {}

    /// Parses one frame, and throws when it is malformed.
    static IncommingMessage Parse(const QByteArray& frame);

    /// The op code as a member of a table: `switch (message.Op<ServerToClient>())`.
    template <class Table>
    Table Op() const {
        return static_cast<Table>(OpCode);
    }

    bool HasData() const { return !_data.isEmpty(); }
    bool IsExpectingResponse() const { return AckResponseId.has_value(); }

    const QByteArray& AsBytes() const { return _data; }
    QString AsString(const QString& defaultValue = {}) const;
    std::int32_t AsInt() const { return Read<std::int32_t>(); }
    std::int64_t AsLong() const { return Read<std::int64_t>(); }
    Decimal AsDecimal() const { return Read<Decimal>(); }

    /// The payload as a packet, or as one bare value.
    template <class T>
    T Read() const {
        if constexpr (std::same_as<T, QString>)
            return AsString();
        else
            return FromBytes<T>(_data);
    }

    template <SerializablePacket Packet>
    Packet Deserialize(Packet packetToBeFilled) const {
        return FromBytes(_data, std::move(packetToBeFilled));
    }

    /// Answers under the same op code. When no reply was asked for, this sends a plain message without the status.
    void Respond(ResponseStatus status, Payload payload = {}, ResponseCallback responseCallback = {},
                 Seconds timeOut = DefaultResponseCallbackTimeOutSec) const;
    void Respond(ResponseStatus status, OutgoingMessage message, ResponseCallback responseCallback = {},
                 Seconds timeOut = DefaultResponseCallbackTimeOutSec) const;

private:
    QByteArray _data;
};

/// Turns what a peer receives into messages.
class IncommingMessage::Factory {
public:
    /// A frame that cannot be parsed is logged, ends the sender's connection and gives nothing.
    std::optional<IncommingMessage> FromBytes(IPeer& senderPeer, const QByteArray& buffer) const;

private:
    Logger::DebugLogger _logger{"Factory"};
};

using IOutgoingMessage = OutgoingMessage;
using IIncommingMessage = IncommingMessage;

} // namespace Nimbra::Tarn::Networking
