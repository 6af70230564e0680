/*
 * Keeps the lobby's sessions and routes their requests. `Identify` ties a peer to an account,
 * after which registered handlers serve it and `Push` and `Broadcast` reach it; parting of either
 * kind removes the entry. A request for the game server's address needs no session, just a known
 * ticket.
 */
#include "standin/core/Master.h"

#include "framework/packets/Constance.h"
#include "framework/packets/MasterPackets.h"
#include "framework/packets/OpCodes.h"

namespace Nimbra::StandIn {

Master::Master(Clock& clock, const QString& address, Accounts& accounts, const Tickets& tickets,
               std::uint16_t gameServerPort)
    : _address(address), _accounts(accounts), _tickets(tickets), _gameServerPort(gameServerPort),
      _frames(clock, address, Constance::Port) {
    _frames.OnMessage.Subscribe(*this, &Master::Receive);
    // The peer is destroyed after this event, so its key must not stay behind for `Push` to use.
    _frames.OnParted.Subscribe(*this, [this](IPeer* peer, FrameServer::Parting) { _sessions.erase(peer); });
}

void Master::Handle(AnyOpCode opCode, Handler handler) {
    // A second registration for the same op code replaces the first.
    _handlers[opCode.Value] = std::move(handler);
}

void Master::Push(const Account& account, AnyOpCode opCode, const Payload& payload) {
    for (const auto& [peer, owner] : _sessions) {
        if (owner == &account)
            peer->SendMessage(opCode, payload);
    }
}

void Master::Broadcast(AnyOpCode opCode, const Payload& payload) {
    for (const auto& [peer, owner] : _sessions)
        peer->SendMessage(opCode, payload);
}

void Master::Receive(const IncommingMessage& message) {
    const auto session = _sessions.find(message.SenderPeer);
    const auto handler = _handlers.find(message.OpCode);
    // These two op codes are taken before the handlers, so registering for them has no effect.
    if (message.Op<MainClientToMaster>() == MainClientToMaster::Identity)
        Identify(message);
    else if (message.Op<GameClientToMaster>() == GameClientToMaster::RequestServerAddress)
        TellAddress(message);
    else if (session != _sessions.end() && handler != _handlers.end())
        handler->second(*session->second, message);
    else if (message.IsExpectingResponse())
        message.Respond(session == _sessions.end() ? ResponseStatus::Unauthorized : ResponseStatus::NotHandled);
}

void Master::Identify(const IncommingMessage& request) {
    const auto identity = request.Read<IdentifyToMasterPacket>();
    Account* account = _accounts.FindByToken(identity.Token);
    if (!account) {
        request.Respond(ResponseStatus::Unauthorized);
        return;
    }
    // Identifying again on the same peer replaces its account; a refused token leaves an earlier
    // session as it was.
    _sessions[request.SenderPeer] = account;
    request.Respond(ResponseStatus::Success, IdentifiedByMasterPacket{account->Id, account->Name,
                                                                      account->ProfilePictureUrl, identity.IpAddress});
    // Raised after the response, so that pushes from subscribers follow the client's own identity.
    OnIdentified.Raise(account);
}

void Master::TellAddress(const IncommingMessage& request) {
    if (_tickets.Find(request.AsString()))
        request.Respond(ResponseStatus::Success, GameServerAddressPacket{_address, _gameServerPort});
    else
        request.Respond(ResponseStatus::Failed);
}

} // namespace Nimbra::StandIn
