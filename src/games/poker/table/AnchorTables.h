#pragma once

#include "games/poker/PokerClient.h"
#include "room/table/AnchorTable.h"

namespace Nimbra::Poker::Client {

/// A five-seat room has seat anchors of its own. Of each other table's nine it uses the first five.
class SeatsPositionInitializer : public AnchorTable {
public:
    using AnchorTable::AnchorTable;

private:
    [[nodiscard]] Node RootFor(const RoomClient& client) const override {
        return {*this, client.SeatLimit() == PokerClient::SmallTable ? "FivePlayerPosRoot" : "NinePlayerPosRoot"};
    }
};

using BetsPositionInitializer = AnchorTable;
using PotsPositionInitializer = AnchorTable;
using DealerIconPositionInitializer = AnchorTable;
using YourHoldingCardPositionInitializer = AnchorTable;

} // namespace Nimbra::Poker::Client
