#pragma once

#include "engine/scene/Component.h"
#include "room/client/RoomEvents.h"

namespace Nimbra::Room::Client {

/// The signal that a round has ended, at which its animations stop.
class ResetModule : public Scope {
public:
    void Construct(const IRoomMessageHandler& messageHandler);

    /// Completes at the next round end.
    [[nodiscard]] Task Reset() const { return _reset; }
    void DoReset() { _reset.CompleteAndRenew(); }

private:
    Completion _reset;
};

/// Publishes, for as long as its scene lives, the two things that every card and chip needs to move.
class SceneStatic {
public:
    static inline Client::ResetModule* ResetModule = nullptr;
    /// Where dealt cards start from.
    static inline Node Dealer;

    SceneStatic(Client::ResetModule& resetModule, const Node& dealer);
    SceneStatic(const SceneStatic&) = delete;
    SceneStatic& operator=(const SceneStatic&) = delete;
    ~SceneStatic();
};

} // namespace Nimbra::Room::Client
