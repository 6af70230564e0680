#include "room/client/RoomRequests.h"
#include "games/poker/protocol/OpCodes.h"
#include "games/sakong/protocol/OpCodes.h"
#include "games/superten/protocol/OpCodes.h"

#include <gmock/gmock.h>

namespace Nimbra {
namespace {

/// The card rooms' side flows, as each game's server numbers them: stand up, chat, buy-back, cancel, top-up, stay,
/// quick seat and sit down.
std::vector<int> NumbersOf(const Room::RoomRequests& ops) {
    return {ops.StandUp.Value,
            ops.SendChat.Value,
            ops.BuyBack.Value,
            ops.CancelBuyBack.Value,
            ops.ManualTopUp.Value,
            ops.AfkConfirmStay.Value,
            ops.ViewerRequestQuickSeat.Value,
            ops.SitDown.Value};
}

TEST(RoomRequests, AreEachGamesOwn) {
    using testing::ElementsAre;
    EXPECT_THAT(NumbersOf(Room::RoomRequests::Of<BandarSakong::Shared::ClientToServer>()),
                ElementsAre(0, 1, 3, 4, 5, 6, 7, 11));
    EXPECT_THAT(NumbersOf(Room::RoomRequests::Of<SuperTen::Shared::ClientToServer>()),
                ElementsAre(0, 5, 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(NumbersOf(Room::RoomRequests::Of<Poker::Shared::ClientToServer>()),
                ElementsAre(0, 5, 7, 8, 9, 14, 15, 16));
}

} // namespace
} // namespace Nimbra
