/*
 * Measures what turning packets into bytes and back costs, for a list of rooms at growing sizes
 * and for single numbers. The two list benchmarks share one generator and one reporter. Each
 * builds its input before it takes the heap count, so that only what the loop allocates is
 * reported per room. The benchmark of numbers reports no count, but stops with an error as soon as
 * the count moves.
 */
#include "Allocations.h"
#include "framework/packets/MasterPackets.h"

#include <benchmark/benchmark.h>

namespace Nimbra::Bench {
namespace {

using RoomList = ListPacket<GameServerInformationPacket>;

// The rooms differ only in id and name, so the bytes grow almost in step with `count`. The id has
// 32 bits, so `count` must fit in them too.
RoomList MakeRooms(std::int64_t count) {
    RoomList rooms;
    for (std::int32_t id = 0; id < count; ++id) {
        rooms.List.push_back({
            .ServerProcessId = id,
            .SettingName = "Regular",
            .AgentName = "global",
            .RoomName = QString("Table %1").arg(id),
            .SeatCount = 9,
            .ExtraProperties = {{"a", "2000"}, {"b", "40000"}, {"c", "200"}, {"h", "100"}, {"i", "500"}, {"k", "1"}},
            .CurrencyRate = {{"IDR", 1}},
        });
    }
    return rooms;
}

// Each iteration handles the whole list, so 50 iterations over 1,000 rooms make 50,000 rooms, and
// 600,000 allocations would show as 12 a room.
void ReportRooms(benchmark::State& state, std::int64_t allocations) {
    const std::int64_t rooms = state.iterations() * state.range(0);
    state.SetItemsProcessed(rooms);
    state.SetComplexityN(state.range(0));
    state.counters["allocations/room"] = static_cast<double>(allocations) / static_cast<double>(rooms);
}

void ReadRoomList(benchmark::State& state) {
    const QByteArray bytes = ToBytes(MakeRooms(state.range(0)));
    const std::int64_t before = Allocations();
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(FromBytes<RoomList>(bytes));
    ReportRooms(state, Allocations() - before);
}
BENCHMARK(ReadRoomList)->RangeMultiplier(10)->Range(100, 10'000)->Complexity(benchmark::oN);

void WriteRoomList(benchmark::State& state) {
    const RoomList rooms = MakeRooms(state.range(0));
    const std::int64_t before = Allocations();
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(ToBytes(rooms));
    ReportRooms(state, Allocations() - before);
}
BENCHMARK(WriteRoomList)->RangeMultiplier(10)->Range(100, 10'000)->Complexity(benchmark::oN);

/// Reports an error if writing a number, reading it or reckoning with it touches the heap.
void NumbersAllocateNothing(benchmark::State& state) {
    const Decimal amount = "1234.50"_m;
    for ([[maybe_unused]] const auto iteration : state) {
        Wire::Writer writer;
        const std::int64_t before = Allocations();
        writer(std::int32_t{1}, std::int64_t{2}, 3.0, amount);
        Wire::Reader reader(writer.Bytes());
        benchmark::DoNotOptimize(reader.ReadInt32());
        benchmark::DoNotOptimize(reader.ReadInt64());
        benchmark::DoNotOptimize(reader.ReadDouble());
        // Goes through four operations at once: 1234.50 becomes 4938.00, then 4.938, which is less
        // than 1234.50.
        benchmark::DoNotOptimize((reader.ReadDecimal() * 3 + amount) / 1000 < amount);
        if (Allocations() != before) {
            state.SkipWithError("A number allocated memory");
            // `SkipWithError` only marks the run as failed, so the loop has to be left by hand.
            break;
        }
    }
}
BENCHMARK(NumbersAllocateNothing);

} // namespace
} // namespace Nimbra::Bench
