#pragma once

#include "engine/scene/Component.h"
#include "room/client/RoomClient.h"

namespace Nimbra::Room::Client {

/// The places of a table's seats, bets, pots or dealer button, by seat number or pot id: Anchors.qml.
/// It reads the world positions of its node's children when the room is validated, and then removes the node.
class AnchorTable : public Component {
public:
    using Component::Component;

    void Construct(const RoomClient& client);

    [[nodiscard]] const std::vector<Point>& Positions() const { return _positions; }
    [[nodiscard]] int Count() const { return static_cast<int>(_positions.size()); }
    /// Throws for a number that the table does not have.
    [[nodiscard]] Point operator[](int index) const { return _positions[RequireIndex(index, Count(), "anchor")]; }

    Event<> OnPositionInitialized;

protected:
    /// The node whose children are the anchors of this room.
    [[nodiscard]] virtual Node RootFor(const RoomClient&) const { return *this; }

private:
    std::vector<Point> _positions;
};

} // namespace Nimbra::Room::Client
