/*
 * Looks up each incoming message's handler by op code, once SetHandler has subscribed Dispatch.
 */
#include "games/dominotable/client/DominoClient.h"

namespace Nimbra::DominoTable {

void DominoClient::On(AnyOpCode opCode, std::function<void()> handler) {
    _handlers[opCode.Value] = [handler = std::move(handler)](const Message&) { handler(); };
}

void DominoClient::SetHandler() {
    // The flag is set on the first call, so repeated calls never subscribe Dispatch twice.
    if (std::exchange(_isHandling, true))
        return;
    OnMessageReceived.Subscribe(*this, &DominoClient::Dispatch);
}

void DominoClient::Dispatch(const Message& message) const {
    // A message with no bound op code is ignored.
    if (const auto handler = _handlers.find(message.OpCode); handler != _handlers.end())
        handler->second(message);
}

} // namespace Nimbra::DominoTable
