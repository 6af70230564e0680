/*
 * Converts messages to and from the bytes of a frame, and answers received ones. The ids that are
 * set decide the flag byte in ToBytes, and that byte decides which ids Parse reads, so both must
 * keep the same field order. An id changes its name on the way: a request's AckRequestId arrives
 * as AckResponseId, Respond copies it into the reply, and there it arrives as AckRequestId again.
 */
#include "framework/net/Message.h"

#include "framework/net/IPeer.h"

#include <array>

namespace Nimbra::Tarn::Networking {
namespace {

constexpr auto RequestBit = static_cast<std::uint8_t>(MessageFlag::AckRequest);
constexpr auto ResponseBit = static_cast<std::uint8_t>(MessageFlag::AckResponse);

/// A browser's frame, "HTML:<op code>:...", whose payload is the whole text.
IncommingMessage ParseTextFrame(const QByteArray& frame) {
    bool isNumber = false;
    // Takes the second field: "HTML:12:abc" gives 12. Text that is not a number, or one beyond 16
    // bits such as 40000, is refused below.
    const std::int16_t opCode = QString::fromUtf8(frame).section(':', 1, 1).toShort(&isNumber);
    if (!isNumber)
        throw WireError("The text frame has no op code.");
    IncommingMessage message(opCode, frame);
    // There is no flag byte in a text frame, so this holds 'H' (72), which has neither the request
    // nor the response bit. Both ids stay empty, and Peer raises the frame as a plain message.
    message.Flags = static_cast<std::uint8_t>(frame.front());
    return message;
}

} // namespace

QString ToString(ResponseStatus status) {
    constexpr std::array Names{"Default", "Success", "Timeout",      "Error",     "Unauthorized",
                               "Invalid", "Failed",  "NotConnected", "NotHandled"};
    // Names is indexed by the enum's value, so the two must keep the same order. A status read
    // from a frame can be any byte: 9 has no name and gives "9".
    const auto index = static_cast<std::size_t>(status);
    return index < Names.size() ? QString(Names[index]) : QString::number(index);
}

QByteArray OutgoingMessage::ToBytes() const {
    EndianBinaryWriter writer;
    // A reply that expects an answer itself carries both ids, and its flag byte is 3.
    writer.Write(static_cast<std::uint8_t>((AckRequestId ? RequestBit : 0) | (AckResponseId ? ResponseBit : 0)));
    writer.Write(OpCode);
    writer.Write(static_cast<std::int32_t>(Data.size()));
    writer.Write(Data);
    if (AckRequestId)
        writer.Write(*AckRequestId);
    if (AckResponseId) {
        writer.Write(*AckResponseId);
        writer.Write(static_cast<std::uint8_t>(Status));
    }
    return writer.Bytes();
}

IncommingMessage IncommingMessage::Parse(const QByteArray& frame) {
    if (frame.startsWith("HTML"))
        return ParseTextFrame(frame);

    EndianBinaryReader reader(frame);
    const std::uint8_t flags = reader.ReadByte();
    const std::int16_t opCode = reader.ReadInt16();
    const std::int32_t length = reader.ReadInt32();
    IncommingMessage message(opCode, reader.ReadExactly(length));
    message.Flags = flags;
    // The names cross over here: the other side's request is the one that this side responds to.
    if (flags & RequestBit)
        message.AckResponseId = reader.ReadInt32();
    if (flags & ResponseBit) {
        message.AckRequestId = reader.ReadInt32();
        message.Status = static_cast<ResponseStatus>(reader.ReadByte());
    }
    return message;
}

QString IncommingMessage::AsString(const QString& defaultValue) const {
    return HasData() ? QString::fromUtf8(_data.constData(), _data.size()) : defaultValue;
}

void IncommingMessage::Respond(ResponseStatus status, Payload payload, ResponseCallback responseCallback,
                               Seconds timeOut) const {
    Respond(status, OutgoingMessage(OpCode, std::move(payload)), std::move(responseCallback), timeOut);
}

void IncommingMessage::Respond(ResponseStatus status, OutgoingMessage message, ResponseCallback responseCallback,
                               Seconds timeOut) const {
    message.Status = status;
    // Replaces any id that the caller had set. If it is empty, ToBytes leaves the response bit
    // clear.
    message.AckResponseId = AckResponseId;
    // A message straight from Parse has no sender: nothing is sent then, and the callback is not
    // run.
    if (SenderPeer)
        SenderPeer->SendMessage(std::move(message), std::move(responseCallback), timeOut);
}

std::optional<IncommingMessage> IncommingMessage::Factory::FromBytes(IPeer& senderPeer,
                                                                     const QByteArray& buffer) const {
    try {
        if (buffer.isEmpty())
            throw WireError("Message Length 0 Spam From IP : " + senderPeer.IpAddress.toStdString());
        IncommingMessage message = Parse(buffer);
        // A plain pointer, so the peer must outlive the message if it is to be answered later.
        message.SenderPeer = &senderPeer;
        return message;
    } catch (const std::exception& error) {
        senderPeer.Disconnect(QStringLiteral("Peer ID - %1 : Server Received Unknown Message").arg(senderPeer.Id()));
        _logger.Error("Failed parsing an incoming message " + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace Nimbra::Tarn::Networking
