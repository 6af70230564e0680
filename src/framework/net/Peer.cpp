/*
 * Links a connection's byte events with messages and request callbacks. A request gets an id and
 * waits in _acknowledgments until a reply with that id, or the expiry on each update, takes it out
 * and runs its callback. Messages without a request id go to the subscribers instead. The
 * connection and the factory are held by reference and must outlive the peer's use of them.
 */
#include "framework/net/Peer.h"

#include "framework/connection/UpdateRunner.h"

#include <vector>

namespace Nimbra::Tarn::Networking {
namespace {

/// Marks the responses that no server sent.
constexpr std::int16_t LocalOpCode = -1;

} // namespace

std::unique_ptr<Peer> Peer::Factory::Create(IWebSocketConnection& connection, const QString& ipAddress) {
    return std::make_unique<Peer>(connection, _nextId++, *this, ipAddress);
}

Peer::Peer(IWebSocketConnection& connection, std::int32_t id, const Factory& factory, const QString& ipAddress)
    : _connection(connection), _factory(factory), _id(id) {
    IpAddress = ipAddress;
    connection.OnDisconnected.Subscribe(_scope, [this](const QString& reason) {
        // Set before the event is raised, so that subscribers already see the peer as
        // disconnected.
        _isDisconnected = true;
        OnDisconnected.Raise(reason);
    });
    connection.OnDataReceived.Subscribe(_scope, [this](const QByteArray& data) { Receive(data); });
    connection.OnUpdate.Subscribe(_scope, [this] { ExpireRequests(); });
    factory._appEvent.OnAppQuit.Subscribe(_scope, [this] { Disconnect("Application quit"); });
}

void Peer::Send(OutgoingMessage message, ResponseCallback responseCallback, Seconds timeOut) {
    if (responseCallback) {
        if (!_connection.IsConnected()) {
            responseCallback(ResponseStatus::NotConnected, LocalResponse(ResponseStatus::NotConnected, {}));
            return;
        }
        // Only a message with a callback gets an id; without one, ToBytes leaves the request bit
        // clear and no reply is awaited.
        message.AckRequestId = _nextAckId++;
        // An absolute time: a request sent at 100 s with a timeout of 15 s is due at 115 s.
        const Seconds deadline = _factory._updateRunner.TimeSinceStartUp() + timeOut;
        // Stored before the data is sent, so that even an immediate reply finds its request.
        _acknowledgments[*message.AckRequestId] = {std::move(responseCallback), deadline};
    }
    _connection.SendData(message.ToBytes());
}

void Peer::Receive(const QByteArray& data) {
    const auto message = _factory._inMessageFactory.FromBytes(*this, data);
    if (!message) {
        RejectMessage("The frame is malformed.");
    } else if (!message->AckRequestId) {
        OnMessageReceived.Raise(*message);
    } else {
        try {
            Complete(*message->AckRequestId, *message);
        } catch (const std::exception& error) {
            RejectMessage(QString::fromUtf8(error.what()));
        }
    }
}

void Peer::Complete(std::int32_t ackId, const IncommingMessage& response) {
    // The entry leaves the map before its callback runs, so the callback can send new requests,
    // and each request is completed at most once. A repeated reply, or one that comes after the
    // timeout, finds no entry and is ignored.
    if (const auto request = _acknowledgments.extract(ackId))
        request.mapped().Callback(response.Status, response);
}

void Peer::ExpireRequests() {
    // Collected first, because a callback may send a new request.
    std::vector<std::int32_t> overdue;
    for (const auto& [ackId, request] : _acknowledgments) {
        if (HasReached(_factory._updateRunner.TimeSinceStartUp(), request.TimeOut))
            overdue.push_back(ackId);
    }
    // An id that an earlier callback caused to be completed is simply skipped by Complete.
    for (const std::int32_t ackId : overdue)
        Complete(ackId, LocalResponse(ResponseStatus::Timeout, "Time out"));
}

void Peer::RejectMessage(const QString& error) {
    // The details go only to the log; the connection is given a general reason.
    _factory._logger.Error(QStringLiteral("Peer (%1): Failed parsing an incomming message: %2").arg(_id).arg(error));
    Disconnect("Invalid Message");
}

IncommingMessage Peer::LocalResponse(ResponseStatus status, Payload payload) {
    IncommingMessage response(LocalOpCode, std::move(payload));
    // Complete hands the callback the response's own status, so without this line a timeout would
    // be reported as Default.
    response.Status = status;
    response.SenderPeer = this;
    return response;
}

} // namespace Nimbra::Tarn::Networking
