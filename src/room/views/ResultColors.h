#pragma once

#include <QColor>

namespace Nimbra {

/// The green of money won and the red of money lost, light enough to be read on the felt.
inline constexpr QColor WinColor{0x6f, 0xe3, 0xa4};
inline constexpr QColor LoseColor{0xff, 0x6b, 0x6b};

} // namespace Nimbra
