#include "site/TableDriver.h"

#include "framework/gameclient/Contracts.h"
#include "framework/packets/Constance.h"
#include "framework/packets/OpCodes.h"

namespace Nimbra::Testing {
namespace {

using namespace StandIn;

/// Far more than the two handshakes take.
constexpr Seconds HandshakeLimit = 10s;

/// The one room of a scripted site. The client sees only the welcome that the test gives.
constexpr GameType ScriptedGame = GameType::Poker;

class SilentTable final : public Table {
public:
    using Table::Table;

private:
    void OnJoin(Guest&) override {}
    void OnMessage(Guest&, const IncommingMessage&) override {}
};

void AddScriptedGame(GameRegistry& games) {
    // One preset makes one room, which is entered as setting 1.
    games[ScriptedGame] = {[](const QString&) { return std::vector<RoomPreset>(1); }, MakeTable<SilentTable>};
}

GameRegistry RegistryOf(const std::function<void(GameRegistry&)>& addGames) {
    GameRegistry games;
    addGames(games);
    return games;
}

} // namespace

TableDriver::TableDriver(std::function<void(SceneCatalogue&)> addScenes,
                         const std::function<void(GameRegistry&)>& addGames, std::uint32_t seed)
    : SiteDriver({.AddScenes = std::move(addScenes)}, RegistryOf(addGames), seed) {}

void TableDriver::Enter(const QString& scene, const Arrival& arrival) {
    _room = Site.Rooms.FindBySetting(arrival.Game, arrival.Agent, arrival.SettingId);
    Require(_room != nullptr, "The site has no such room.");
    Tarn::GameClient::UidFromLobby::JoiningRoomUid =
        Site.Tickets.Issue({&Player, _room, arrival.BuyIn, arrival.AsDealer});
    // Tests whether there is a buy-in, not how large it is: a buy-in of 0 still makes a player.
    // This and the ticket must be in place before the scene opens.
    Constance::isViewer = !arrival.BuyIn;
    Open(scene);
    UntilWelcomed();
}

void TableDriver::UntilWelcomed() {
    // Counted rather than looked for, since `Sent` may still hold the identity request of an
    // earlier scene.
    const int before = CountSent(GameClientToGameServer::Identity);
    Until([&] { return CountSent(GameClientToGameServer::Identity) > before; }, HandshakeLimit, "the identity request");
    // Cleared before the last step, so what the client sends on handling the welcome stays in the
    // record.
    ForgetSent();
    // The reply, and what the table sends with it, take one more frame.
    Step();
}

void TableDriver::Push(AnyOpCode opCode, Payload payload) {
    Site.GameServer.Frames().SendRaw(Tarn::Networking::OutgoingMessage(opCode, std::move(payload)).ToBytes());
    Step();
}

void TableDriver::Cut() {
    Site.GameServer.Frames().CutConnections();
    Step();
}

void TableDriver::UntilReconnected() {
    // Without this check the wait below would end at once if no reconnection had begun. The
    // dialog's disappearance alone does not prove success, hence the check after it.
    Require(IsShown("reconnectingDialog"), "The client is not reconnecting.");
    UntilHidden("reconnectingDialog", HandshakeLimit);
    Require(!IsShown("reconnectFailedDialog"), "The reconnection was refused.");
}

Table& TableDriver::EnteredTable() {
    // Null both before a room has been entered and when the room has no table at the moment.
    Table* table = _room ? Site.GameServer.TableOf(*_room) : nullptr;
    Require(table != nullptr, "Nobody is at the table.");
    return *table;
}

ScriptedTableDriver::ScriptedTableDriver(std::function<void(SceneCatalogue&)> addScenes)
    : TableDriver(std::move(addScenes), AddScriptedGame) {}

void ScriptedTableDriver::Enter(const QString& scene, const JoinedGameServerPacket& welcome) {
    // The welcome is captured by value, as the site may use this function after the caller's
    // packet is gone. The site's own token is put back, because a later reconnection must present
    // one that the site issued.
    Site.GameServer.EditWelcome = [welcome](JoinedGameServerPacket& sent) {
        const QString token = sent.ReconnectionToken;
        sent = welcome;
        sent.ReconnectionToken = token;
    };
    const auto buyIn = welcome.AllowSitIn ? std::optional(welcome.SitInAmount) : std::nullopt;
    TableDriver::Enter(scene, {.Game = ScriptedGame, .BuyIn = buyIn});
}

QString ScriptedTableDriver::IssueTicket() {
    // The room is the one that `Enter` uses through the defaults of `Arrival`. The buy-in is
    // present but zero, so the ticket is not a viewer's.
    return Site.Tickets.Issue({&Player, Site.Rooms.FindBySetting(ScriptedGame, "global", 1), Decimal()});
}

} // namespace Nimbra::Testing
