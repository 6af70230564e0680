// Whole rounds against the stand-in, by taps.

#include "framework/SceneNames.h"
#include "framework/ui/Extensions.h"
#include "games/baccarat/Scenes.h"
#include "games/baccarat/protocol/BaccaratSequencedPacket.h"
#include "games/baccarat/protocol/OpCodes.h"
#include "site/TableDriver.h"
#include "standin/tablecontroller/BaccaratTable.h"

namespace Nimbra::Baccarat {
namespace {

namespace Packets = BaccaratSequencedPacket;
using Extensions::ToStringWithCommas;
using ToServer = ClientToServerOpCode;

class BaccaratPlay : public testing::Test {
protected:
    void Enter(const Testing::Arrival& arrival, const QString& scene = SceneNames::Baccarat) {
        _table.Enter(scene, arrival);
        _table.UntilHidden("loadingBackground");
    }

    StandIn::BaccaratTable& Server() { return _table.ServerTable<StandIn::BaccaratTable>(); }

    /// The amount on the seat's result badge.
    Decimal Result(const QString& seat) {
        _table.UntilShown(seat + "/winLoseAmount");
        return Extensions::ParseWithCommas(_table.Text(seat + "/winLoseAmount").remove(u'+')).value();
    }

    Testing::TableDriver _table{AddScenes, StandIn::AddBaccaratGames};
};

TEST_F(BaccaratPlay, APlayerBetsPeeksAndIsPaid) {
    Enter({.Game = GameType::Baccarat, .BuyIn = 200'000});
    _table.Screenshot("baccarat/seated");
    _table.UntilShown("bettingPanel");
    _table.Tap("coin1");
    _table.Tap("playerArea");
    _table.Tap("playerArea");
    _table.Tap("tieArea");
    _table.Screenshot("baccarat/betting");
    const auto sent = _table.LastSent(ToServer::SEND_BET_AMOUNT).Read<Packets::BetAmountPacket>();
    EXPECT_EQ(sent.player, 10'000);
    EXPECT_EQ(sent.tie, 5000);
    EXPECT_EQ(sent.username, "Tester");

    _table.UntilShown("peekingCard");
    _table.Screenshot("baccarat/peek");
    _table.UntilHidden("peekingCard");
    _table.Screenshot("baccarat/dealt");
    const QString mine = _table.Text("seat0/userNameText") == "Tester" ? "seat0" : "seat1";
    const Decimal result = Result(mine);
    _table.Screenshot("baccarat/result");
    EXPECT_NE(result, 0);
}

} // namespace
} // namespace Nimbra::Baccarat
