/*
 * Breaks a bet into the chips that stand for it, for one of three currency servers. SplitIntoChips
 * answers with indexes into the faces it was given, so its caller must look them up in the same
 * list from ChipFacesOf.
 */
#include "games/baccarat/rules/ChipStack.h"

#include "framework/SharedState.h"

#include <array>

namespace Nimbra::Baccarat {
namespace {

constexpr std::array<std::int32_t, 7> GlobalFaces{500'000, 100'000, 50'000, 25'000, 10'000, 5000, 1000};
constexpr std::array<std::int32_t, 7> CasualFaces{5000, 1000, 500, 250, 100, 50, 10};
constexpr std::array<std::int32_t, 7> UsdFaces{500, 100, 50, 25, 10, 5, 1};

int ColumnsFor(int chips) {
    if (chips <= 7)
        return 1;
    return chips <= 15 ? 2 : 3;
}

} // namespace

std::span<const std::int32_t> ChipFacesOf(const QString& agentName) {
    if (agentName == CurrencyServer::Global)
        return GlobalFaces;
    if (agentName == CurrencyServer::Casual)
        return CasualFaces;
    if (agentName == CurrencyServer::Usd)
        return UsdFaces;
    return {};
}

// With the "global" faces, 637,000 gives the counts 1, 1, 0, 1, 1, 0, 2, so Chips is 0, 1, 3, 4,
// 6, 6 in one column. No face may be zero, since each one divides.
ChipSplit SplitIntoChips(std::int32_t amount, std::span<const std::int32_t> faces) {
    ChipSplit split;
    if (amount < 1)
        return split;
    std::vector<int> counts;
    std::int32_t left = amount;
    for (const std::int32_t face : faces) {
        counts.push_back(left / face);
        left %= face;
    }
    int total = 0;
    for (const int count : counts)
        total += count;
    split.Columns = ColumnsFor(total);
    // Only the largest face is capped: 12,000 in "usd" is 24 chips of 500 and is cut to 21, while
    // 10,499 keeps all its 32 chips. Without faces there is no front to read.
    if (!counts.empty() && counts.front() >= MostOfOneFace) {
        split.Chips.assign(MostOfOneFace, 0);
        return split;
    }
    for (int face = 0; face < std::ssize(counts); ++face)
        split.Chips.insert(split.Chips.end(), static_cast<std::size_t>(counts[static_cast<std::size_t>(face)]), face);
    return split;
}

} // namespace Nimbra::Baccarat
