/*
 * Runs the client's connections against fake sockets and a clock that moves in frames of 50 ms.
 * The fixture writes messages, replies, time-outs and closes into one list of events, so a test
 * can compare their order as well as their content. Input given to a fake socket is mostly taken
 * up by the next frame, which is why tests run a frame before they look.
 */
#include "FakeNetwork.h"
#include "framework/connection/SceneNetwork.h"
#include "support/Bytes.h"

#include <gmock/gmock.h>

namespace Nimbra::Testing {
namespace {

using namespace Tarn::Networking;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int PingOp = 7002;

class Connection : public testing::Test {
protected:
    void Run(Seconds duration) {
        // Measures real time and not scaled time, since one test sets the time scale to 0 and the
        // loop would then never end.
        for (const Seconds end = _clock.RealNow() + duration; !HasReached(_clock.RealNow(), end);)
            _clock.Step(50ms);
    }

    void Frame() { Run(50ms); }
    FakeWebSocket& Server() { return _sockets.Last(); }

    void Connect() {
        const auto onTimeOut = [this] { _events.push_back("timed out"); };
        // The last argument chooses the secure scheme, wss over ws.
        _network.NewConnection().Connect(
            "host", 40000, 5s, [this](IPeer& peer) { Watch(peer); }, onTimeOut, true);
    }

    /// Connects and lets the hold pass, so that the first ping is the only frame sent.
    void Establish() {
        Connect();
        Server().Accept();
        // Nothing has been sent after 0.2 s, and the frame after that releases what was held, so
        // 0.25 s is just enough.
        Run(0.25s);
    }

    void Watch(IPeer& peer) {
        // Stays null until the connection succeeds, which the time-out test relies on. Each new
        // connection replaces the pointer.
        _peer = &peer;
        peer.OnDisconnected.Subscribe(_scope,
                                      [this](const QString& reason) { _events.push_back(reason.toStdString()); });
        peer.OnMessageReceived.Subscribe(
            _scope, [this](const IncommingMessage& message) { _events.push_back(std::to_string(message.OpCode)); });
    }

    ResponseCallback Record() {
        return [this](ResponseStatus status, const IncommingMessage& response) {
            _events.push_back((ToString(status) + ':' + response.AsString()).toStdString());
        };
    }

    Clock _clock;
    FakeWebSocketFactory _sockets;
    // Built from the clock and the sockets, which must therefore be declared above it.
    Client::SceneNetwork _network{_clock, _sockets};
    IPeer* _peer = nullptr;
    std::vector<std::string> _events;
    Scope _scope;
};

TEST_F(Connection, HoldsTheFirstFramesWithTheCallersRequestBeforeThePing) {
    const auto greet = [this](IPeer& peer) { (_peer = &peer)->SendMessage(3000, {}, Record()); };
    _network.NewConnection().Connect("host", 40000, 5s, greet, {}, true);
    EXPECT_EQ(Server().Url, QUrl("wss://host:40000/w"));
    Server().Accept();
    Run(0.2s);
    EXPECT_THAT(Server().Sent, IsEmpty());
    Frame();
    // With the hold over, a message reaches the socket within the call, so no further frame is
    // needed before the check.
    _peer->SendMessage(3);
    _peer->SendMessage(QString("raw"));
    // A request starts with 01 and ends with its id, and 0BB8 is 3000 and 1B5A is 7002. A plain
    // message starts with 00 and has no id, while a string goes out as it is.
    EXPECT_THAT(Server().Sent, ElementsAre(Hex("01 0BB8 00000000 00000001"), Hex("01 1B5A 00000000 00000002"),
                                           Hex("00 0003 00000000"), "raw"));
}

TEST_F(Connection, PingsASecondAfterEachSuccessAndStopsForGoodOtherwise) {
    Establish();
    // The first ping is still unanswered, so even three seconds bring no second one.
    Run(3s);
    Reply(Server(), 0, ResponseStatus::Success);
    // The reply is taken up in the first frame of this second, so the next ping falls due one
    // frame after it.
    Run(1s);
    EXPECT_THAT(SentOpCodes(Server()), ElementsAre(PingOp));
    Frame();
    Reply(Server(), 1, ResponseStatus::Error);
    Run(70s);
    EXPECT_THAT(SentOpCodes(Server()), ElementsAre(PingOp, PingOp));
}

TEST_F(Connection, MatchesRepliesAndExpiresRequestsInRealTime) {
    Establish();
    // With scaled time standing still, the requests can expire by real time alone.
    _clock.SetTimeScale(0);
    _peer->SendMessage(1, {}, Record(), 5s);
    _peer->SendMessage(2, {}, Record(), 5s);
    _peer->SendMessage(3, {}, Record(), 5s);
    Reply(Server(), 2, ResponseStatus::Invalid, "second");
    Run(4.95s);
    EXPECT_THAT(_events, ElementsAre("Invalid:second"));
    // Request 1 is answered in the very frame in which its 5 s run out. Expiry comes first, so its
    // callback hears the time-out and the reply is dropped.
    Reply(Server(), 1, ResponseStatus::Success, "too late");
    Frame();
    EXPECT_THAT(_events, ElementsAre("Invalid:second", "Timeout:Time out", "Timeout:Time out"));
}

TEST_F(Connection, AnswersAServersRequestUnderItsId) {
    Establish();
    _peer->OnMessageReceived.Subscribe(_scope, [](const auto& request) { request.Respond(ResponseStatus::Success); });
    Server().Receive(Hex("01 0005 00000000 00000009"));
    Frame();
    // The answer starts with 02, repeats the op code and the id 9, and ends with the status, where
    // 01 is success.
    EXPECT_EQ(Server().Sent.back(), Hex("02 0005 00000000 00000009 01"));
}

TEST_F(Connection, ReportsACloseBeforeTheMessagesOfThatFrameAndStillExpiresRequests) {
    Establish();
    _peer->SendMessage(1, {}, Record(), 2s);
    Push(Server(), 10);
    Push(Server(), 11);
    Server().Drop();
    Frame();
    // A request made after the close is answered with NotConnected without waiting. The one sent
    // before it still runs its full 2 s.
    _peer->SendMessage(2, {}, Record());
    Run(2s);
    EXPECT_THAT(_events, ElementsAre("^disconnected_from_server", "10", "11", "NotConnected:", "Timeout:Time out"));
    EXPECT_TRUE(_peer->IsDisconnected());
}

TEST_F(Connection, ReportsALocalCloseOrAnErrorAndThenNotConnected) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[this] { _peer->Disconnect("X"); }, "X"},
        {[this] { Server().Fail("broken"); }, "Error occured: broken"},
        {[this] { _network.AppEvents.OnAppQuit.Raise(); }, "Application quit"},
    };
    for (const auto& [end, reason] : cases) {
        _events.clear();
        Establish();
        end();
        EXPECT_TRUE(Server().ClosedByClient);
        // The socket is closed at once, but the reason is not reported until the next frame, so no
        // subscriber is called from inside the call that ended the connection.
        EXPECT_THAT(_events, IsEmpty());
        Frame();
        // A close that also arrives from the far end must not report the reason a second time.
        Server().Drop();
        Frame();
        EXPECT_THAT(_events, ElementsAre(reason, "Not Connected"));
    }
}

TEST_F(Connection, AbandonsAnAttemptAtItsTimeOut) {
    Connect();
    Run(4.95s);
    EXPECT_THAT(_events, IsEmpty());
    Frame();
    EXPECT_TRUE(Server().ClosedByClient);
    // The attempt was given up at 5 s. A socket that opens later must not produce a peer.
    Server().Accept();
    Run(1s);
    EXPECT_THAT(_events, ElementsAre("timed out"));
    EXPECT_EQ(_peer, nullptr);
}

TEST_F(Connection, ReportsARefusalOnceAndAtOnce) {
    Connect();
    Server().Fail("refused");
    Server().Drop();
    Frame();
    EXPECT_THAT(_events, ElementsAre("timed out"));
    // Runs past the 5 s limit to show that the refusal also cancelled the time-out, which shares
    // its callback.
    Run(10s);
    EXPECT_EQ(_events.size(), 1);
}

TEST_F(Connection, KeepsAMessageThatComesWithTheOpen) {
    Connect();
    Server().Accept();
    // The message is there before the connect callback has run and subscribed, so it has to be
    // kept until then.
    Push(Server(), 10);
    Run(0.1s);
    EXPECT_THAT(_events, ElementsAre("10"));
}

TEST_F(Connection, AMalformedFrameEndsItsConnectionAndNoOther) {
    Establish();
    FakeWebSocket& bystander = Server();
    // Two frames announce more payload than they carry, and the last is a reply that lacks its
    // status byte.
    const QByteArray frames[] = {
        {}, "HTML", "HTML:x", Hex("00 0001 7FFFFFFF 01"), Hex("00 0001 FFFFFFFF"), Hex("02 0001 00000000 00000001"),
    };
    // Starts at 1 because the bystander took peer id 0, and each pass opens one more connection.
    for (int peerId = 1; const QByteArray& frame : frames) {
        _events.clear();
        Establish();
        Server().Receive(frame);
        Push(bystander, 10);
        Run(0.1s);
        const auto reason = "Peer ID - " + std::to_string(peerId++) + " : Server Received Unknown Message";
        EXPECT_THAT(_events, ElementsAre("10", reason));
    }
}

TEST_F(Connection, AThrowingReplyCallbackEndsItButAThrowingSubscriberOnlyDelaysTheRest) {
    Establish();
    // Runs after the subscriber from Watch, so 10 is recorded before the empty payload makes AsInt
    // throw. The exception ends this frame's deliveries, and message 11 waits for the next frame.
    // It carries a number, so nothing throws there.
    _peer->OnMessageReceived.Subscribe(_scope, [](const IncommingMessage& message) { message.AsInt(); });
    _peer->SendMessage(1, {}, [](ResponseStatus, const IncommingMessage& response) { response.AsInt(); });
    Push(Server(), 10);
    Push(Server(), 11, 0);
    Reply(Server(), 1, ResponseStatus::Success);
    Frame();
    EXPECT_THAT(_events, ElementsAre("10"));
    Run(0.1s);
    EXPECT_THAT(_events, ElementsAre("10", "11", "Invalid Message"));
}

TEST_F(Connection, SendsNothingMoreOnceTheSocketHasRefusedAFrame) {
    Establish();
    Server().IsOpen = false;
    _peer->SendMessage(1);
    // Reopening the socket makes no difference: the refused frame has already ended sending on
    // this connection, so message 2 stays out as well.
    Server().IsOpen = true;
    _peer->SendMessage(2);
    EXPECT_THAT(SentOpCodes(Server()), ElementsAre(PingOp));
}

TEST_F(Connection, ToANodeServerHasNoPathAndNoPings) {
    const auto onDisconnected = [this] { _events.push_back("socket closed"); };
    _network.NewConnection<Client::ConnectionToNodeServer>().Connect(
        "host", 80, 5s, [this](IPeer& peer) { Watch(peer); }, {}, onDisconnected, false);
    EXPECT_EQ(Server().Url, QUrl("ws://host:80"));
    Server().Accept();
    Run(2s);
    EXPECT_THAT(Server().Sent, IsEmpty());
    Server().Drop();
    // The callback given to Connect runs inside Drop, while the peer's own event waits for the
    // next frame.
    EXPECT_THAT(_events, ElementsAre("socket closed"));
    Frame();
    EXPECT_THAT(_events, ElementsAre("socket closed", "^disconnected_from_server"));
}

TEST_F(Connection, ThePumpDropsARemovalAskedForDuringItsPass) {
    struct Leaver : IUpdatable {
        UpdateRunner* Runner{};
        int Calls = 0;
        void OnUpdate() override {
            ++Calls;
            Runner->RemoveListener(*this);
        }
    } leaver;
    leaver.Runner = &_network.Runner;
    _network.Runner.AddListener(leaver);
    // Adding the same listener again must not double its calls: two frames bring two calls,
    // although OnUpdate asks for its removal each time.
    _network.Runner.AddListener(leaver);
    Run(0.1s);
    EXPECT_EQ(leaver.Calls, 2);

    // Between passes a removal does take effect, so the count stays at 2. The scheduled action
    // runs once, although two frames follow.
    _network.Runner.RemoveListener(leaver);
    _network.Runner.ScheduleToExecuteOnUpdate([this] { _events.push_back("action"); });
    Run(0.1s);
    EXPECT_EQ(leaver.Calls, 2);
    EXPECT_THAT(_events, ElementsAre("action"));
}

} // namespace
} // namespace Nimbra::Testing
