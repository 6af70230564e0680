#pragma once

#include "standin/core/FrameServer.h"
#include "standin/core/Tickets.h"

namespace Nimbra::StandIn {

/// The master server: it identifies the lobby's sessions by their login tokens, and tells a ticket's holder where the
/// game server is. The lobby's other requests are answered by whoever registers for them.
class Master : public Scope {
public:
    /// Answer with `request.Respond`, or push with `request.SenderPeer->SendMessage`.
    using Handler = std::function<void(Account& account, const IncommingMessage& request)>;

    /// A session has been told who it is: the moment for the first pushes.
    Event<Account*> OnIdentified;

    Master(Clock& clock, const QString& address, Accounts& accounts, const Tickets& tickets,
           std::uint16_t gameServerPort);

    FrameServer& Frames() { return _frames; }

    /// Serves an op code for identified sessions. A request that nobody serves is answered `NotHandled`.
    void Handle(AnyOpCode opCode, Handler handler);
    /// Sends to each open session of the account.
    void Push(const Account& account, AnyOpCode opCode, const Payload& payload = {});
    /// Sends to every open session.
    void Broadcast(AnyOpCode opCode, const Payload& payload = {});

private:
    void Receive(const IncommingMessage& message);
    void Identify(const IncommingMessage& request);
    void TellAddress(const IncommingMessage& request);

    QString _address;
    Accounts& _accounts;
    const Tickets& _tickets;
    std::uint16_t _gameServerPort;
    FrameServer _frames;
    std::map<std::int16_t, Handler> _handlers;
    std::map<IPeer*, Account*> _sessions;
};

} // namespace Nimbra::StandIn
