#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace Nimbra::Baccarat {

/// The chip faces of a currency server, largest first. Empty for a server that is none of the three.
std::span<const std::int32_t> ChipFacesOf(const QString& agentName);

/// How an amount is drawn as chips.
struct ChipSplit {
    /// Indexes into the faces, largest first. What is below the smallest face is not drawn.
    std::vector<int> Chips;
    /// 1, 2 or 3, from the count before the cap.
    int Columns = 1;
};

/// Greedily, largest face first. When the largest face alone takes `MostOfOneFace` or more, just that many of it.
ChipSplit SplitIntoChips(std::int32_t amount, std::span<const std::int32_t> faces);

inline constexpr int MostOfOneFace = 21;

} // namespace Nimbra::Baccarat
