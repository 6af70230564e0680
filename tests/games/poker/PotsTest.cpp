/*
 * Compares the pots that PotsOf makes of a list of stakes with pots worked out by hand, where a
 * stake's place in the list is the seat number by which the contesters are named.
 */
#include "standin/cardroom/Pots.h"

namespace Nimbra::StandIn {
namespace {

struct Case {
    const char* What;
    std::vector<Stake> Stakes;
    std::vector<std::pair<int, std::vector<int>>> Pots; ///< Amount and contesters.
};

Stake In(int gathered, bool allIn = false) {
    return {.Gathered = gathered, .IsDealtIn = true, .IsAllIn = allIn};
}

Stake Folded(int gathered) {
    return {.Gathered = gathered, .IsDealtIn = true, .HasFolded = true};
}

TEST(StandInPots, AllInsCapThePotsThatTheirSeatsCanWin) {
    // Each all-in level closes a pot: with 50, 120, 300 and 300 in, the pots are 4 x 50 = 200, 3 x
    // 70 = 210 and 2 x 180 = 360. A folded seat's chips count, but it contests nothing.
    const std::vector<Case> cases{
        {"one pot", {In(100), In(100), Folded(20)}, {{220, {0, 1}}}},
        {"a short all-in", {In(50, true), In(200), In(200)}, {{150, {0, 1, 2}}, {300, {1, 2}}}},
        {"two all-ins",
         {In(50, true), In(120, true), In(300), In(300)},
         {{200, {0, 1, 2, 3}}, {210, {1, 2, 3}}, {360, {2, 3}}}},
        {"a folded seat pays into the pots it reached",
         {In(50, true), Folded(100), In(100)},
         {{150, {0, 2}}, {100, {2}}}},
        {"nobody left above the all-in", {In(300, true), Folded(500), Stake{}}, {{600, {0}}, {200, {0}}}},
    };
    for (const Case& test : cases) {
        const std::vector<Pot> pots = PotsOf(test.Stakes);
        // Fatal, since the loop indexes the expected pots by the count of the real ones.
        ASSERT_EQ(pots.size(), test.Pots.size()) << test.What;
        for (std::size_t index = 0; index < pots.size(); ++index) {
            EXPECT_EQ(pots[index].Amount, test.Pots[index].first) << test.What << ", pot " << index;
            EXPECT_EQ(pots[index].Contesters, test.Pots[index].second) << test.What << ", pot " << index;
        }
    }
}

} // namespace
} // namespace Nimbra::StandIn
