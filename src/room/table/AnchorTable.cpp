/*
 * Copies the anchors' world positions once the server has validated the client, announces them,
 * and only then removes the node.
 */
#include "room/table/AnchorTable.h"

namespace Nimbra::Room::Client {

void AnchorTable::Construct(const RoomClient& client) {
    client.OnValidatedByServer.Subscribe(*this, [this, &client] {
        for (const Node& anchor : RootFor(client).Children())
            _positions.push_back(anchor.WorldPosition());
        OnPositionInitialized.Raise();
        Remove();
    });
}

} // namespace Nimbra::Room::Client
