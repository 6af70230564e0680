#pragma once

#include <cstdint>

namespace Nimbra {

/// The nine sounds of a card room, as its server names them.
enum class SoundCode : std::uint8_t { Check, Call, Raise, AllIn, Fold, Shuffle, WinChips, FlipCard, Jackpot };

} // namespace Nimbra
