#pragma once

#include "engine/widgets/Displays.h"
#include "room/client/BettingClient.h"
#include "room/table/AnchorTable.h"

namespace Nimbra::Room::Client {

/// The dealer button, hidden until the first dealer is known. It glides when a hand starts, and jumps on joining.
class DealerIconController : public Component {
public:
    using Component::Component;

    void Construct(const BettingClient& client, const AnchorTable& positions);
};

/// The countdown before a hand: StartTimer.qml.
class GameStartTimerController : public Component {
public:
    using Component::Component;

    /// `dealerForTint` is a picture to dim while the count runs, if any.
    void Construct(const RoomClient& client, const Picture& dealerForTint = {});

    /// Replaces a count that is running.
    void StartTimer(int timeLeft);
    void ClearTimer();

private:
    Label _text{*this, "startText"};
    Picture _timer{*this, "startRing"};
    Node _overlay{*this, "startOverlay"};
    Picture _dealerForTint;
};

} // namespace Nimbra::Room::Client
