#pragma once

#include "framework/net/IPeer.h"

#include <map>
#include <memory>

namespace Nimbra {
class AppEventListener;
class UpdateRunner;
} // namespace Nimbra

namespace Nimbra::Tarn::Networking {

/// What a peer needs of its transport.
class IWebSocketConnection {
public:
    Event<QString> OnDisconnected;
    Event<QByteArray> OnDataReceived;
    /// Once a frame, also after the close.
    Event<> OnUpdate;

    virtual ~IWebSocketConnection() = default;

    virtual bool IsConnected() const = 0;
    virtual void SendData(const QByteArray& data) = 0;
    virtual void Disconnect(const QString& reason) = 0;
};

/// Parses what a connection receives, matches replies with requests, and raises every other message.
/// Requests that are pending when the connection closes still end with `Timeout` at their deadlines.
class Peer final : public IPeer {
public:
    /// Numbers the peers of one scene, and holds what they share.
    class Factory {
    public:
        Factory(UpdateRunner& updateRunner, AppEventListener& appEvent)
            : _updateRunner(updateRunner), _appEvent(appEvent) {}

        std::unique_ptr<Peer> Create(IWebSocketConnection& connection, const QString& ipAddress);

    private:
        friend Peer;

        Logger::DebugLogger _logger{"BasePeer"};
        IncommingMessage::Factory _inMessageFactory;
        UpdateRunner& _updateRunner;
        AppEventListener& _appEvent;
        std::int32_t _nextId = 0;
    };

    Peer(IWebSocketConnection& connection, std::int32_t id, const Factory& factory, const QString& ipAddress);

    std::int32_t Id() const override { return _id; }
    void SetId(std::int32_t id) override { _id = id; }
    bool IsDisconnected() const override { return _isDisconnected; }
    void Disconnect(const QString& reason) override { _connection.Disconnect(reason); }

private:
    struct ResponseAcknowledgment {
        ResponseCallback Callback;
        Seconds TimeOut;
    };

    void Send(OutgoingMessage message, ResponseCallback responseCallback, Seconds timeOut) override;
    void SendUnframed(const QString& data) override { _connection.SendData(data.toUtf8()); }

    void Receive(const QByteArray& data);
    void Complete(std::int32_t ackId, const IncommingMessage& response);
    void ExpireRequests();
    void RejectMessage(const QString& error);
    IncommingMessage LocalResponse(ResponseStatus status, Payload payload);

    IWebSocketConnection& _connection;
    const Factory& _factory;
    std::int32_t _id;
    bool _isDisconnected = false;
    std::map<std::int32_t, ResponseAcknowledgment> _acknowledgments;
    std::int32_t _nextAckId = 1;
    Scope _scope;
};

} // namespace Nimbra::Tarn::Networking
