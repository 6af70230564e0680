/*
 * Plays a tiny game from end to end: a real client scene talks to a master and a game server that
 * the test driver runs. TinyTable is the server's side of the game, and AddTinyGame registers it
 * with one room preset. A test enters the scene, taps or cuts the connection, lets time pass, and
 * then compares the pot on the screen, the lines the client heard and the money gone from the
 * player's wallet. The last tests use a local server or a scripted table instead.
 */
#include "TinyGame.h"
#include "framework/connection/SceneNetwork.h"
#include "framework/gameclient/Development.h"
#include "framework/packets/Constance.h"
#include "framework/packets/OpCodes.h"
#include "site/TableDriver.h"

#include <QEventLoop>
#include <QTimer>

namespace Nimbra::TinyGame {
namespace {

using namespace StandIn;
using testing::ElementsAre;
using Testing::ScriptedTableDriver;
using Testing::TableDriver;

/// Holds the buy-in while the guest is there, and matches each bet a second later.
class TinyTable final : public Table {
public:
    using Table::Table;

private:
    void OnJoin(Guest& guest) override {
        // A viewer brings no buy-in and holds no chips. Otherwise the chips count only once the
        // wallet has paid for them.
        if (guest.BuyIn && guest.Withdraw(*guest.BuyIn))
            _chips = *guest.BuyIn;
        OnRejoin(guest);
    }

    // Someone who comes back still has chips at the table and needs only the present pot.
    void OnRejoin(Guest& guest) override { guest.Send(ServerToClient::Pot, _pot); }
    // Gives back what is left, so the wallet in the end lacks only what was bet.
    void OnLeave(Guest& guest) override { guest.Wallet += _chips; }

    void OnMessage(Guest& guest, const IncommingMessage& message) override {
        if (message.Op<ClientToServer>() == ClientToServer::Bet) {
            Bet(message.AsDecimal());
        } else {
            // Whatever is not a bet is read as a request for a seat. On success the offer's text
            // is the ticket to join with.
            const SeatOffer offer = OfferQuickSeat(guest, message.Read<ClientViewerRequestQuickSeatPacket>());
            message.Respond(offer.IsGranted ? ResponseStatus::Success : ResponseStatus::Failed, offer.Text);
        }
    }

    // Runs up to the wait and then returns to its caller, so the table can handle other messages
    // meanwhile. The amount is taken by value because the second half needs it a second later.
    // From a pot of 5, a bet of 10 shows 15 and then 25.
    Routine Bet(Decimal amount) {
        _chips -= amount;
        Broadcast(ServerToClient::Pot, _pot += amount);
        co_await Wait(1s);
        Broadcast(ServerToClient::Pot, _pot += amount);
    }

    Decimal _chips;
    Decimal _pot = 5;
};

void AddTinyGame(GameRegistry& games) {
    const auto presets = [](const QString&) {
        return std::vector<RoomPreset>{{.SettingName = "Small", .MinimumBuyIn = 100, .MaximumBuyIn = 500}};
    };
    games[GameType::BigTwo] = {presets, MakeTable<TinyTable>};
}

class AtTheSite : public testing::Test {
protected:
    TinyClient& Client() { return _table.InstallerAs<TinyClientEntry>().Client; }
    Decimal Spent() { return _before - _table.Player.Wallets["global"]; }

    TableDriver _table{AddScenes, AddTinyGame};
    // Read after the driver is built and before a test enters, so Spent counts from a full wallet.
    const Decimal _before = _table.Player.Wallets["global"];
};

TEST_F(AtTheSite, APlayerJoinsPlaysAndLeavesWithTheChips) {
    _table.Enter("Tiny", {.Game = GameType::BigTwo, .BuyIn = 200});
    EXPECT_EQ(_table.Text("potText"), "5");
    EXPECT_EQ(Spent(), 200);

    _table.Tap("betButton");
    EXPECT_EQ(_table.LastSent(ClientToServer::Bet).AsDecimal(), 10);
    EXPECT_EQ(_table.Text("potText"), "15");
    // Far more than the one second needed for the match: the long quiet must not cost the
    // connection, so the welcome stays the only line heard.
    _table.Pass(70s);
    EXPECT_EQ(_table.Text("potText"), "25");
    EXPECT_THAT(Client().Heard, ElementsAre("welcome Tester"));

    // Sent just before the scene is left, and it must still count: 200 - 10 - 1 leaves 189 chips
    // to return, so 11 are spent.
    Client().SendMessage(ClientToServer::Bet, Decimal(1));
    _table.Open(SceneNames::Lobby);
    _table.Step();
    EXPECT_EQ(Spent(), 11);
    // The ticket lets its holder join, so it must stay out of the log.
    EXPECT_FALSE(_table.Logged(UidFromLobby::JoiningRoomUid));
}

TEST_F(AtTheSite, ACutInMidRoundIsMendedAgainAndAgain) {
    _table.Enter("Tiny", {.Game = GameType::BigTwo, .BuyIn = 200});
    // Each round adds the bet of 10 and its match: 5 becomes 25, then 45.
    for (const char* pot : {"25", "45"}) {
        GameClientEntry::reconnectable = true;
        _table.Tap("betButton");
        // Half a second is too short for the match, which therefore falls after the cut. The
        // client learns of it only from the pot sent on rejoining.
        _table.Pass(0.5s);
        _table.Cut();
        _table.UntilReconnected();
        EXPECT_EQ(_table.Text("potText"), pot);
    }
    EXPECT_THAT(Client().Heard, ElementsAre("welcome Tester", "reconnected", "reconnected"));
}

TEST_F(AtTheSite, ASeatWaitsOnlySoLongForALostPlayer) {
    _table.Enter("Tiny", {.Game = GameType::BigTwo, .BuyIn = 200});
    _table.Cut();
    EXPECT_THAT(Client().Heard, ElementsAre("welcome Tester", "^disconnected_from_server"));
    // Just before the grace ends the table still holds the 200. The next two seconds go past the
    // end, and leaving returns them all.
    _table.Pass(GameServer::ReconnectionGrace - 1s);
    EXPECT_EQ(Spent(), 200);
    _table.Pass(2s);
    EXPECT_EQ(Spent(), 0);
}

TEST_F(AtTheSite, AViewerIsOfferedASeatWithinTheRoomsLimits) {
    _table.Enter("Tiny", {.Game = GameType::BigTwo});
    // Gives the ticket, or nothing when refused. The callback writes to a local variable, so the
    // reply has to arrive within the one Step.
    const auto ask = [this](Decimal amount, int setting) {
        std::optional<QString> ticket;
        const ClientViewerRequestQuickSeatPacket request{"global", amount, setting};
        Client().SendMessage(ClientToServer::QuickSeat, request, [&](ResponseStatus status, const auto& reply) {
            if (status == ResponseStatus::Success)
                ticket = reply.AsString();
        });
        _table.Step();
        return ticket;
    };
    // The preset allows 100 to 500, so 99 and 501 fall just outside, and 2 names a setting that
    // does not exist. 500 itself is accepted below.
    EXPECT_FALSE(ask(99, 1));
    EXPECT_FALSE(ask(501, 1));
    EXPECT_FALSE(ask(100, 2));

    // Puts in place by hand what the scene reads on entering: the ticket, and that the player no
    // longer just watches.
    UidFromLobby::JoiningRoomUid = ask(500, 1).value();
    Constance::isViewer = false;
    _table.GetPlatform().Scenes.Load("Tiny");
    _table.UntilWelcomed();
    EXPECT_EQ(Spent(), 500);
}

TEST_F(AtTheSite, AnUnknownTicketOrAnAbsentMasterLeadsBackToTheLobby) {
    UidFromLobby::JoiningRoomUid = "forged";
    _table.Open("Tiny");
    _table.UntilScene(SceneNames::Lobby, 1s);

    // No master answers here, so the way back must come from the timeout that the log names.
    Constance::Ip = "127.63.255.254";
    _table.Open("Tiny");
    _table.UntilScene(SceneNames::Lobby, 1s);
    EXPECT_TRUE(_table.Logged("Timed out connecting to master."));
}

TEST_F(AtTheSite, ADismissedGuestStillGetsTheLastWords) {
    _table.Enter("Tiny", {.Game = GameType::BigTwo, .BuyIn = 200});
    Guest& guest = *_table.ServerTable().Guests().front();
    guest.Send(ServerToClient::Pot, Decimal(9));
    // No step lies between the message and the dismissal, so the pot of 9 must be delivered before
    // the connection closes.
    guest.Dismiss();
    _table.Step();
    EXPECT_EQ(_table.Text("potText"), "9");
    EXPECT_THAT(Client().Heard, ElementsAre("welcome Tester", "^disconnected_from_server"));
    EXPECT_EQ(Spent(), 0);
}

TEST_F(AtTheSite, TheMasterServesOnlyIdentifiedSessions) {
    _table.Site.Master.Handle(MainClientToMaster::RequestViewRoom, [](Account& account, const auto& request) {
        request.Respond(ResponseStatus::Success, account.Name);
    });
    Tarn::Networking::Client::SceneNetwork network(_table.Clock, _table.GetPlatform().Sockets);
    std::vector<ResponseStatus> answers;
    const auto converse = [&](IPeer& peer) {
        const auto note = [&](ResponseStatus status, const IncommingMessage&) { answers.push_back(status); };
        // Both tokens are tried on one connection. The forged one has its identity and the request
        // after it refused, and the valid one then gets both through, so a failed attempt does not
        // spoil the session.
        for (const QString& token : {QString("forged"), _table.Player.Token}) {
            peer.SendMessage(MainClientToMaster::Identity, IdentifyToMasterPacket{.Token = token}, note);
            peer.SendMessage(MainClientToMaster::RequestViewRoom, 1, note);
        }
        // Nothing is registered here for this request, so an identified session gets NotHandled
        // rather than silence.
        peer.SendMessage(MainClientToMaster::RequestJoinRoom, 1, note);
    };
    network.NewConnection().Connect(Constance::Ip, Constance::Port, 5s, converse, {}, false);
    _table.Pass(0.3s);
    using enum ResponseStatus;
    EXPECT_THAT(answers, ElementsAre(Unauthorized, Unauthorized, Success, Success, NotHandled));
}

TEST(InDevelopment, AFunctionKeyRejoinsALocalServerAsAnotherPlayer) {
    using namespace Tarn::GameDevelopment;
    // Declared before the driver, which receives only a pointer to it, so that it is destroyed
    // after the driver.
    const auto sockets = MakeWebSocketFactory();
    Testing::Driver app({.AddScenes = AddScenes, .Sockets = sockets.get()});
    Constance::Secure = false;
    // Port 0 lets the system choose a free one, which the loader is given below.
    FrameServer server(app.Clock, "127.0.0.1", 0);
    Scope scope;
    // Real sockets deliver through Qt's event loop, so each step of the driver runs one for two
    // milliseconds.
    app.BeforeStep.Subscribe(scope, [] {
        QEventLoop traffic;
        QTimer::singleShot(2ms, &traffic, &QEventLoop::quit);
        traffic.exec();
    });
    server.OnMessage.Subscribe(scope, [](const IncommingMessage& request) {
        const QString ticket = request.Read<GetGameClientUserInformationPacket>().uid;
        // The ticket is looked up among the development players, and the one it belongs to is sent
        // back as the welcome.
        for (const auto& [uid, player] : ActAsClientModule::UidUserInformationPacketsMap()) {
            if (uid == ticket)
                request.Respond(ResponseStatus::Success, JoinedGameServerPacket{player});
        }
    });
    const auto untilHeard = [&app](const std::string& line) {
        // The whole list is compared, so after the key press it takes a fresh client that has
        // heard nothing but the new welcome.
        app.Until([&] { return app.InstallerAs<TinyClientEntry>().Client.Heard == std::vector{line}; }, 10s);
    };

    DevelopmentSceneLoader loader(app.GetPlatform().Scenes, "Tiny", server.Port());
    const ActAsClientModule actor(loader, app.GetPlatform().Input);
    app.UntilScene("Tiny");
    untilHeard("welcome Player 1");
    app.PressKey(Qt::Key_F9);
    untilHeard("welcome Player 9");
}

TEST(AtAScriptedTable, ABadMessageIsDroppedAndTheNextIsHandled) {
    ScriptedTableDriver table(AddScenes);
    JoinedGameServerPacket welcome;
    welcome.Name = "Ann";
    table.Enter("Tiny", welcome);

    table.AllowErrors();
    // Five bytes cannot hold a decimal of sixteen, so reading this one fails. The pot of 7 behind
    // it must still arrive.
    table.Push(ServerToClient::Pot, QByteArray("short"));
    table.Push(ServerToClient::Pot, Decimal(7));
    table.Tap("betButton");
    EXPECT_TRUE(table.Logged("message 1, which is dropped"));
    EXPECT_EQ(table.Text("potText"), "7");
    EXPECT_THAT(table.SentOpCodes(), ElementsAre(1));
    EXPECT_THAT(table.InstallerAs<TinyClientEntry>().Client.Heard, ElementsAre("welcome Ann"));
}

TEST(AtAScriptedTable, ARefusedReconnectionOffersTheLobby) {
    ScriptedTableDriver table(AddScenes);
    table.Enter("Tiny", {});
    // Set before the cut, so that the first attempt to reconnect is already refused.
    table.Site.GameServer.ReconnectionAnswer = ResponseStatus::Failed;
    GameClientEntry::reconnectable = true;
    table.Cut();
    table.Screenshot("reconnecting");
    table.UntilShown("reconnectFailedDialog", 1s);
    table.Screenshot("reconnect-failed");
    EXPECT_FALSE(table.IsShown("reconnectingDialog"));
    // The refusal also clears the flag raised above, and the player is left with the way to the
    // lobby.
    EXPECT_FALSE(GameClientEntry::reconnectable);
    table.Tap("reconnectFailedButton");
    EXPECT_EQ(table.SceneName(), SceneNames::Lobby);
}

} // namespace
} // namespace Nimbra::TinyGame
