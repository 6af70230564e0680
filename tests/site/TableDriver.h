#pragma once

#include "site/SiteDriver.h"

namespace Nimbra::Testing {

/// How the player comes to a table.
struct Arrival {
    GameType Game{};
    /// Nothing for a viewer.
    std::optional<Decimal> BuyIn;
    bool AsDealer = false;
    QString Agent = "global";
    /// The stake level, from 1.
    int SettingId = 1;
};

/// Plays a table's scene against its family's stand-in table.
///
///     TableDriver table(Poker::AddScenes, StandIn::AddPokerGames);
///     table.Enter("AndroidPoker", {.Game = GameType::Poker, .BuyIn = 20'000});
///     table.UntilShown("callButton");
///     table.Tap("callButton");
///     EXPECT_EQ(table.CountSent(ClientToServer::Call), 1);
///
/// A message that the client drops as bad fails the test, unless `AllowErrors` was called.
class TableDriver : public SiteDriver {
public:
    StandIn::Account& Player = Site.Accounts.SignIn("Tester");

    TableDriver(std::function<void(SceneCatalogue&)> addScenes,
                const std::function<void(StandIn::GameRegistry&)>& addGames, std::uint32_t seed = 1);

    /// Leaves a ticket and the viewer flag as the lobby would, opens the scene, and returns once the client has
    /// handled the welcome and what came with it. `Sent` then starts after the handshakes.
    void Enter(const QString& scene, const Arrival& arrival);
    /// Steps until the next welcome has been handled, as when a quick seat reloads the scene.
    void UntilWelcomed();

    /// The table of the room that was entered last. Throws when nobody is at it.
    template <class SomeTable = StandIn::Table>
    SomeTable& ServerTable() {
        return dynamic_cast<SomeTable&>(EnteredTable());
    }

    /// Sends the client any message, as from the game server, and steps the frame that handles it.
    void Push(AnyOpCode opCode, Payload payload = {});
    /// Breaks the game-server connection, and steps the frame in which the client notices.
    void Cut();
    /// Steps until a reconnection that is under way has succeeded.
    void UntilReconnected();

private:
    StandIn::Table& EnteredTable();

    const StandIn::RoomInfo* _room = nullptr;
};

/// A table with no rules, for tests that play the server themselves: they give the welcome, `Push` messages and read
/// `Sent`. Pings and reconnections are answered (see `Site.GameServer.ReconnectionAnswer`); nothing else is.
class ScriptedTableDriver : public TableDriver {
public:
    explicit ScriptedTableDriver(std::function<void(SceneCatalogue&)> addScenes);

    /// Enters as a viewer unless the welcome has `AllowSitIn`. Only its reconnection token is replaced.
    void Enter(const QString& scene, const JoinedGameServerPacket& welcome);

    /// A ticket that the site accepts, for a scripted answer to a quick-seat request.
    QString IssueTicket();
};

} // namespace Nimbra::Testing
