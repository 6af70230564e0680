/*
 * Turns the round's clean-up event into the completion that animations stop on, and keeps the
 * shared pointers set exactly while a SceneStatic lives.
 */
#include "room/animation/SceneStatic.h"

namespace Nimbra::Room::Client {

void ResetModule::Construct(const IRoomMessageHandler& messageHandler) {
    messageHandler.GameEndCleanUp.Subscribe(*this, &ResetModule::DoReset);
}

SceneStatic::SceneStatic(Client::ResetModule& resetModule, const Node& dealer) {
    ResetModule = &resetModule;
    Dealer = dealer;
}

SceneStatic::~SceneStatic() {
    ResetModule = nullptr;
    Dealer = {};
}

} // namespace Nimbra::Room::Client
