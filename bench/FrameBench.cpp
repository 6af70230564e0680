/*
 * Feeds bursts of one ready-made chip message through a client connection and reports the speed
 * and the heap requests for each frame. The socket factory keeps the handlers that it is given on
 * opening, so the benchmark plays the network itself: it calls them directly, then steps the clock
 * to have the burst handled. Connecting and building the frame stay outside the timed loop.
 */
#include "Allocations.h"
#include "framework/connection/SceneNetwork.h"
#include "framework/packets/OpCodes.h"
#include "framework/packets/RoomPackets.h"

#include <benchmark/benchmark.h>

namespace Nimbra::Bench {
namespace {

using namespace Tarn::Networking;

/// A socket that opens when told to, and whose messages the benchmark supplies.
class IdleSockets final : public IWebSocketFactory {
public:
    WebSocketHandlers Handlers;

    std::unique_ptr<IWebSocket> Open(const QUrl&, WebSocketHandlers handlers) override {
        Handlers = std::move(handlers);
        return std::make_unique<Socket>();
    }

private:
    struct Socket final : IWebSocket {
        bool Send(const QByteArray&) override { return true; }
        void Close() override {}
    };
};

/// The whole road of a burst of frames: queued, pumped, parsed, dispatched and read as packets.
void DispatchFrames(benchmark::State& state) {
    Clock clock;
    IdleSockets sockets;
    Client::SceneNetwork network(clock, sockets);
    Scope scope;
    const auto listen = [&scope](IPeer& peer) {
        peer.OnMessageReceived.Subscribe(scope, [](const IncommingMessage& message) {
            benchmark::DoNotOptimize(message.Read<Room::UpdateSittingChipsPacket>());
        });
    };
    network.NewConnection().Connect("host", 1, 5s, listen, {}, false);
    // `Open` fills in the handlers, so this has to follow `Connect`.
    sockets.Handlers.Opened();
    clock.Step(0s);

    const QByteArray frame =
        OutgoingMessage(RoomServerToClient::UpdateSittingChips, Room::UpdateSittingChipsPacket{3, 12'500}).ToBytes();
    // Read after the set-up, to leave its requests out, and on the loop's own thread, because the
    // counter is kept per thread.
    const std::int64_t before = Allocations();
    for ([[maybe_unused]] const auto iteration : state) {
        for (std::int64_t count = 0; count < state.range(0); ++count)
            sockets.Handlers.Received(frame);
        clock.Step(0s);
    }

    // 50 iterations of 1,000 frames make 50,000, so 100,000 requests would show as 2 a frame.
    const std::int64_t frames = state.iterations() * state.range(0);
    state.SetItemsProcessed(frames);
    state.SetComplexityN(state.range(0));
    state.counters["allocations/frame"] = static_cast<double>(Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(DispatchFrames)->RangeMultiplier(10)->Range(100, 10'000)->Complexity(benchmark::oN);

} // namespace
} // namespace Nimbra::Bench
