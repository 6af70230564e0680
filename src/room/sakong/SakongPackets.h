#pragma once

#include "framework/net/Packet.h"

#include <array>

namespace Nimbra::Sakong::Shared {

using ThreeCards = std::array<std::uint8_t, 3>;

/// A seat's three cards shown to the table, with their points. Bandar Sakong and SuperTen both send it.
struct HandCardPacket {
    std::uint8_t Seat{};
    ThreeCards Cards{};
    std::uint8_t valuePoint{};
    void Fields(auto& wire) { wire(Seat, Cards, valuePoint); }
};

} // namespace Nimbra::Sakong::Shared
