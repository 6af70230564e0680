/*
 * Wraps real WebSockets so that a test can tell when nothing is on its way any more. Each socket
 * puts itself between the client's handlers and the real connection, where it records what is
 * sent, announces what arrives and follows its own state. Settling sends a probe down every open
 * socket, runs the event loop until the echoes are back, and repeats while either side has done
 * more in the meantime. Sockets enter and remove themselves in the factory's list, so the factory
 * must outlive them.
 */
#include "site/SiteSockets.h"

#include "framework/packets/OpCodes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace Nimbra::Testing {
namespace {

using StandIn::FrameServer;

constexpr std::chrono::seconds Patience{60};

/// A ping under a request id that no peer uses, and its reply. A socket keeps order, so when the reply is back
/// everything that either side sent before has arrived.
const QByteArray Probe = QByteArray::fromHex("01 1B5A 00000000 FFFFFFFF");
const QByteArray Echo = QByteArray::fromHex("02 1B5A 00000000 FFFFFFFF 01");

std::uint64_t Total(const std::vector<const FrameServer*>& servers, auto measure) {
    return std::transform_reduce(servers.begin(), servers.end(), std::uint64_t{}, std::plus(), std::mem_fn(measure));
}

} // namespace

QString OwnLoopbackAddress() {
    // A process id has at most 22 bits; the offset keeps clear of 127.0.0.1, where a developer's stand-in may run.
    const auto id = QCoreApplication::applicationPid();
    // The first of the three parts is 64 to 127, as an id of 22 bits leaves at most 63 after the
    // shift. The id 70000, for example, gives 65, 17 and 112.
    return QStringLiteral("127.%1.%2.%3").arg(64 + (id >> 16)).arg((id >> 8) & 0xFF).arg(id & 0xFF);
}

void AwaitNetwork(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(Patience);
    QTimer wakeUp;
    // `WaitForMoreEvents` blocks until an event comes. Without this timer a quiet network would
    // keep the loop from looking at the condition or the deadline again.
    wakeUp.start(50);
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("The network did not come to rest.");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

class SiteSockets::Socket final : public IWebSocket {
public:
    enum class State { Changing, Open, Probing, Closed };

    State Current = State::Changing;
    std::function<void(const QByteArray&)> Deliver;

    Socket(SiteSockets& owner, const QUrl& url, WebSocketHandlers handlers)
        : Deliver(handlers.Received), _owner(owner) {
        WebSocketHandlers tapped{
            .Opened =
                [this, opened = handlers.Opened] {
                    Current = State::Open;
                    _owner._clientWasActive = true;
                    opened();
                },
            .Received =
                [this, received = handlers.Received](const QByteArray& data) {
                    // Compared whole, so just the probe's echo is held back, and replies to the
                    // client's own pings still reach it.
                    if (data != Echo) {
                        _owner.OnReceived.Raise(data);
                        received(data);
                    } else if (Current == State::Probing) {
                        Current = State::Open;
                    }
                },
            .Failed = handlers.Failed,
            .Closed =
                [this, closed = handlers.Closed](int code, const QString& reason) {
                    // Set before the client's handler runs, and nothing of this object is used
                    // after it, since the client may drop the socket there.
                    Current = State::Closed;
                    closed(code, reason);
                },
        };
        _socket = owner._real->Open(url, std::move(tapped));
        // Entered after the real socket was opened: if that throws, the destructor does not run,
        // and a pointer entered earlier would be left dangling.
        _owner._sockets.push_back(this);
        _owner._clientWasActive = true;
    }

    ~Socket() override {
        std::erase(_owner._sockets, this);
        _owner._clientWasActive = true;
    }

    bool Send(const QByteArray& data) override {
        // Pings count as activity too, though they are not recorded, so that their replies also
        // arrive before the network counts as settled.
        _owner._clientWasActive = true;
        auto message = StandIn::IncommingMessage::Parse(data);
        if (message.Op<GameClientToGameServer>() != GameClientToGameServer::Ping) {
            _owner.Sent.push_back(std::move(message));
            _owner.OnSent.Raise(_owner.Sent.back());
        }
        return _socket->Send(data);
    }

    void Close() override {
        _owner._clientWasActive = true;
        // A closed socket must stay closed. Marked as changing, it would keep `Settle` waiting for
        // a close that has already been reported.
        if (Current != State::Closed)
            Current = State::Changing;
        _socket->Close();
    }

    bool SendProbe() {
        // The result feeds the count of expected echoes, so a socket that is not open must answer
        // false.
        if (Current != State::Open)
            return false;
        Current = State::Probing;
        return _socket->Send(Probe);
    }

private:
    SiteSockets& _owner;
    std::unique_ptr<IWebSocket> _socket;
};

std::unique_ptr<IWebSocket> SiteSockets::Open(const QUrl& url, WebSocketHandlers handlers) {
    return std::make_unique<Socket>(*this, url, std::move(handlers));
}

bool SiteSockets::Inject(const QByteArray& frame) {
    const auto newest = std::ranges::find(_sockets.rbegin(), _sockets.rend(), Socket::State::Open, &Socket::Current);
    if (newest == _sockets.rend())
        return false;
    (*newest)->Deliver(frame);
    return true;
}

void SiteSockets::Settle(const std::vector<const FrameServer*>& servers) {
    const auto count = [this](Socket::State state) {
        return static_cast<std::size_t>(std::ranges::count(_sockets, state, &Socket::Current));
    };
    // The flag is cleared before the round, so whatever the client does while waiting sets it
    // again and asks for another. On the server side, activity 10 with two open sockets makes 12
    // the expected total; if it reads 13 afterwards, a server sent something more and the loop
    // runs again.
    while (std::exchange(_clientWasActive, false) || Total(servers, &FrameServer::Activity) != _settledActivity) {
        // Each probe makes its server send once. Anything more calls for another round.
        _settledActivity = Total(servers, &FrameServer::Activity);
        _settledActivity += std::ranges::count_if(_sockets, &Socket::SendProbe);
        AwaitNetwork([&] {
            return count(Socket::State::Changing) + count(Socket::State::Probing) == 0 &&
                   count(Socket::State::Open) == Total(servers, &FrameServer::ConnectionCount);
        });
    }
}

} // namespace Nimbra::Testing
