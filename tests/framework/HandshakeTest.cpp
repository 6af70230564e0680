/*
 * Plays both servers for a tiny game: the master, which names a port, and the game server, which
 * welcomes the player or takes a lost player back. The helpers build on each other, from
 * ReachMaster through LearnAddress and ReachGameServer to Join, and each leaves the client waiting
 * at a known step. Tests then answer, refuse, drop or stay silent, and look at the sockets, the
 * log, the dialogs and what the game heard.
 */
#include "FakeNetwork.h"
#include "TinyGame.h"
#include "framework/gameclient/BrowserPieces.h"
#include "framework/gameclient/Development.h"
#include "framework/packets/Constance.h"
#include "support/Bytes.h"
#include "support/Driver.h"

namespace Nimbra::TinyGame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ResponseStatus;

void AddScenesWithLobby(SceneCatalogue& catalogue) {
    AddScenes(catalogue);
    // The tests of failures wait for the lobby to load, so a blank scene stands under its name.
    catalogue.Add(SceneNames::Lobby, "SiteTesting/BlankScene");
}

/// The test plays both servers on fake sockets.
class Handshake : public testing::Test {
protected:
    Handshake() {
        // These are statics that the client puts into its addresses and requests, so they must be
        // set before a scene opens.
        Constance::Ip = "master";
        Constance::Secure = true;
        Constance::IpAddress = "1.2";
        Constance::isViewer = true;
        UidFromLobby::JoiningRoomUid = "room";
    }

    // Means the newest socket, so the same call names the master first, then the game server, then
    // the latest attempt to reconnect.
    FakeWebSocket& Server() { return _driver.Sockets.Last(); }
    std::size_t SocketCount() const { return _driver.Sockets.Sockets.size(); }
    TinyClient& Client() { return _driver.InstallerAs<TinyClientEntry>().Client; }

    /// Opens the socket and waits for the request that it holds back at first.
    void Accept(FakeWebSocket& socket) {
        socket.Accept();
        _driver.Until([&] { return !socket.Sent.empty(); }, 0.25s);
    }

    void Answer(FakeWebSocket& socket, ResponseStatus status, Payload payload = {}) {
        // Frame 0 is the held request, the first thing that each connection sends.
        Reply(socket, 0, status, std::move(payload));
        _driver.Step();
    }

    void ReachMaster() {
        _driver.Open("Tiny");
        Accept(Server());
    }

    void LearnAddress() {
        ReachMaster();
        // The text is preceded by its length, 9, and 9C40 is port 40000. The client takes the port
        // but stays with the master's host, so 'elsewhere' never appears in an address.
        Answer(Server(), Success, Hex("0009 'elsewhere' 9C40"));
    }

    void ReachGameServer() {
        LearnAddress();
        Accept(Server());
    }

    void Join() {
        ReachGameServer();
        JoinedGameServerPacket welcome;
        welcome.Name = "Ann";
        welcome.ReconnectionToken = "again";
        Answer(Server(), Success, welcome);
    }

    void LoseInMidRound() {
        // Must be set after joining and before the loss, because the client reads it when it
        // handles the close in the next step.
        GameClientEntry::reconnectable = true;
        Server().Drop();
        _driver.Step();
    }

    FakeWebSocket& NextAttempt() {
        const std::size_t before = SocketCount();
        // Attempts start half a second apart, and the extra 50 ms allow for one more frame.
        _driver.Until([&] { return SocketCount() > before; }, 0.55s);
        return Server();
    }

    Driver _driver{AddScenesWithLobby};
};

TEST_F(Handshake, AsksTheMasterAndThenIdentifiesAtTheMastersHost) {
    Join();
    const FakeWebSocket& master = _driver.Sockets.Sockets.front();
    EXPECT_EQ(master.Url, QUrl("wss://master:8443/w"));
    EXPECT_EQ(master.Sent.front(), Hex("01 0000 00000004 'room' 00000001"));
    EXPECT_TRUE(master.ClosedByClient);
    EXPECT_EQ(Server().Url, QUrl("wss://master:40000/w"));
    // 1B58 is 7000. The payload's 16 bytes are two texts with their lengths, 6 and 5 bytes, then
    // one byte and a four-byte number. Ids start again at 1 on each connection.
    EXPECT_EQ(Server().Sent.front(), Hex("01 1B58 00000010 0004 'room' 0003 '1.2' 01 00000000 00000001"));
    EXPECT_THAT(Client().Heard, ElementsAre("welcome Ann"));

    _driver.GetPlatform().Scenes.Quit();
    _driver.Step();
    EXPECT_THAT(Client().Heard, ElementsAre("welcome Ann", "Application quit"));
}

TEST_F(Handshake, TheScenesEndClosesTheConnectionOnceThoughTwoAskForIt) {
    Join();
    FakeWebSocket& table = Server();
    _driver.GetPlatform().Scenes.Load(SceneNames::Lobby);
    _driver.UntilScene(SceneNames::Lobby);
    EXPECT_TRUE(table.ClosedByClient);
    EXPECT_EQ(_driver.LogLines().filter("Disconnecting from GameServer, reason: ").size(), 1);
    // The second request to disconnect finds the connection already closed and is merely logged.
    EXPECT_EQ(_driver.LogLines().filter("while connection is not established or already disconnected!").size(), 1);
}

TEST_F(Handshake, ACloseInTheFrameOfTheWelcomeStillReachesTheGame) {
    ReachGameServer();
    Reply(Server(), 0, Success, JoinedGameServerPacket());
    Server().Drop();
    _driver.Step(2);
    EXPECT_THAT(Client().Heard, ElementsAre("welcome ", "^disconnected_from_server"));
}

TEST_F(Handshake, EveryFailureBeforeTheTableLeadsToTheLobby) {
    const char* noMaster = "ConnectionToMaster - Timed out connecting to master.";
    const char* noAddress = "ConnectionToMaster - Failed requesting server address, quiting application.";
    const char* noServer = "ConnectionToGameServer - Timed out connecting to GameServer.";
    const char* noWelcome = "ConnectionToGameServer - Failed validation of GameServer, quiting application.";
    const std::function<void()> open = [this] { _driver.Open("Tiny"); };
    const std::function<void()> reachMaster = [this] { ReachMaster(); };
    const std::function<void()> learnAddress = [this] { LearnAddress(); };
    const std::function<void()> reachGameServer = [this] { ReachGameServer(); };
    const std::function<void()> silence = [] {};
    const std::function<void()> drop = [this] { Server().Drop(); };
    const std::function<void()> refuse = [this] { Reply(Server(), 0, Unauthorized, "No"); };
    const std::function<void()> garble = [this] { Reply(Server(), 0, Success, "x"); };
    // Where 4.8 s is expected, the request's 5 s began while it was still held, and reaching that
    // step used up about 0.2 s. A drop after the request was sent does not shorten the wait,
    // whereas a refusal or an unreadable reply ends it at once.
    const struct {
        std::function<void()> Reach, Fail;
        Seconds Takes;
        const char* Line;
    } cases[] = {
        {open, silence, 5s, noMaster},
        {open, drop, 0s, noMaster},
        {reachMaster, silence, 4.8s, noAddress},
        {reachMaster, refuse, 0s, noAddress},
        {reachMaster, garble, 0s, noAddress},
        {learnAddress, silence, 5s, noServer},
        {learnAddress, drop, 0s, noServer},
        {reachGameServer, drop, 4.8s, noWelcome},
        {reachGameServer, refuse, 0s, noWelcome},
        {reachGameServer, garble, 0s, noWelcome},
    };
    _driver.AllowErrors();
    for (const auto& failure : cases) {
        SCOPED_TRACE(&failure - cases);
        // The log grows from case to case, so the check below counts just the lines added since
        // this point.
        const qsizetype linesBefore = _driver.LogLines().size();
        failure.Reach();
        const Seconds start = _driver.Clock.RealNow();
        failure.Fail();
        _driver.UntilScene(SceneNames::Lobby);
        EXPECT_NEAR((_driver.Clock.RealNow() - start).count(), failure.Takes.count(), 0.1);
        EXPECT_EQ(_driver.LogLines().mid(linesBefore).filter(failure.Line).size(), 1);
        EXPECT_TRUE(Server().ClosedByClient);
    }
}

TEST_F(Handshake, ALossOutsideARoundIsLeftToTheGame) {
    // Set before joining, the flag no longer holds after the welcome, so the loss does not count
    // as one in mid-round.
    GameClientEntry::reconnectable = true;
    Join();
    Server().Drop();
    _driver.Pass(2s);
    EXPECT_THAT(Client().Heard, ElementsAre("welcome Ann", "^disconnected_from_server"));
    EXPECT_FALSE(_driver.IsShown("reconnectingDialog"));
    // The two sockets are the master's and the game server's, so no attempt to reconnect was made.
    EXPECT_EQ(SocketCount(), 2);
}

TEST_F(Handshake, AttemptsGoOnUntilOneIsAcceptedOrRefused) {
    Join();
    LoseInMidRound();
    _driver.Pass(3.1s);
    // Six attempts fit into 3.1 s, on top of the two sockets used for joining. None is accepted
    // here, and they go on regardless.
    EXPECT_EQ(SocketCount(), 2 + 6);
    EXPECT_TRUE(_driver.Logged("Timed out reconnecting to GameServer."));

    FakeWebSocket& unanswered = NextAttempt();
    Accept(unanswered);
    EXPECT_EQ(unanswered.Url, QUrl("wss://master:40000/w"));
    // 1B59 is 7001, and the payload is the token that came with the welcome.
    EXPECT_EQ(unanswered.Sent.front(), Hex("01 1B59 00000005 'again' 00000001"));
    Accept(NextAttempt());
    Answer(Server(), Error);
    Accept(NextAttempt());
    // The socket closes before the Success is taken up, so this attempt ends as NotConnected and
    // the next one follows.
    Server().Drop();
    Answer(Server(), Success);
    for (const QString status : {"Timeout", "Error", "NotConnected"})
        EXPECT_TRUE(_driver.Logged("Reconnecting to gameserver failed with status: " + status));
    EXPECT_TRUE(unanswered.ClosedByClient);
    EXPECT_TRUE(_driver.IsShown("reconnectingDialog"));

    Accept(NextAttempt());
    // Failed is the answer that ends the attempts, unlike Error, a time-out or a lost socket. Two
    // seconds would otherwise have room for about four more.
    Answer(Server(), Failed);
    const std::size_t attempts = SocketCount();
    _driver.Pass(2s);
    EXPECT_EQ(SocketCount(), attempts);
    EXPECT_TRUE(_driver.IsShown("reconnectFailedDialog"));
    EXPECT_THAT(Client().Heard, ElementsAre("welcome Ann"));
}

TEST_F(Handshake, OfOverlappingAttemptsTheFirstSuccessWinsAndNothingLateCounts) {
    // Runs the race twice, because a late refusal must not show the failure dialog and a late
    // success must not replace the winner.
    for (const ResponseStatus lateAnswer : {Failed, Success}) {
        Join();
        FakeWebSocket& lost = Server();
        GameClientEntry::reconnectable = true;
        lost.Fail("broken");
        FakeWebSocket& slow = NextAttempt();
        FakeWebSocket& winner = NextAttempt();
        FakeWebSocket& loser = NextAttempt();
        winner.Accept();
        Accept(loser);
        // No step is made here, so both answers are handled in the same frame.
        Reply(loser, 0, lateAnswer);
        Answer(winner, Success);

        // This attempt opens after the race is decided. It is closed without having sent the
        // token.
        slow.Accept();
        lost.Drop();
        _driver.Step();
        // With the flag set, the loser's drop would start new attempts if it were taken for the
        // loss of the game's connection. The loser remaining the newest socket shows that none
        // began.
        GameClientEntry::reconnectable = true;
        loser.Drop();
        _driver.Pass(2s);
        EXPECT_EQ(&Server(), &loser);
        EXPECT_TRUE(loser.ClosedByClient && slow.ClosedByClient && !winner.ClosedByClient);
        EXPECT_THAT(slow.Sent, IsEmpty());
        EXPECT_FALSE(_driver.IsShown("reconnectingDialog") || _driver.IsShown("reconnectFailedDialog"));
        EXPECT_THAT(Client().Heard, ElementsAre("welcome Ann", "reconnected"));

        _driver.Tap("betButton");
        // Proves that the game now sends over the winner's socket.
        EXPECT_EQ(SentOpCodes(winner).back(), 1);
        _driver.InstallerAs<TinyClientEntry>().GameServer().Disconnect("Done");
        EXPECT_TRUE(winner.ClosedByClient);
    }
}

TEST_F(Handshake, InDevelopmentGoesStraightToThisMachineAsTheChosenPlayer) {
    using namespace Tarn::GameDevelopment;
    DevelopmentSceneLoader loader(_driver.GetPlatform().Scenes, "Tiny");
    ActAsClientModule actor(loader, _driver.GetPlatform().Input);
    actor.SwitchActingClient(8);
    _driver.UntilScene("Tiny");
    // Choosing 8 ends up at the first player in the list.
    EXPECT_EQ(ActAsClientModule::ActingClientUid, ActAsClientModule::UidUserInformationPacketsMap()[0].first);

    _driver.PressKey(Qt::Key_F4);
    // The first socket came with the first start and the second with the restart by F4, which
    // picks entry 3, counted from 0. Neither start asks a master.
    _driver.Until([this] { return SocketCount() == 2; });
    Accept(Server());
    EXPECT_EQ(Server().Url, QUrl("wss://127.0.0.1:1601/w"));
    const auto identity = IncommingMessage::Parse(Server().Sent.front()).Read<GetGameClientUserInformationPacket>();
    EXPECT_EQ(identity.uid, ActAsClientModule::UidUserInformationPacketsMap()[3].first);
}

TEST(UidFromUrl, ReadsThePagesParameter) {
    // The escaped %2F is decoded to a slash. A malformed address, as in the next line, gives an
    // empty uid.
    EXPECT_EQ(UidFromUrl(QUrl("https://site/table?x=1&uid=a%2Fb")).Uid(), "a/b");
    EXPECT_EQ(UidFromUrl(QUrl("https://[bad?uid=1")).Uid(), "");
}

} // namespace
} // namespace Nimbra::TinyGame
