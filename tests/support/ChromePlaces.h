#pragma once

#include "support/Driver.h"

#include <span>

namespace Nimbra::Testing {

/// A control of a table's bottom band, by its path, and where its left or right edge stands on the canvas, if it
/// must stand anywhere in particular.
struct BandPlace {
    const char* Path;
    double Left = -1;
    double Right = -1;
};

/// Each control is shown, lies within the bottom band (the screen's lowest 88) and has its edges where they are asked.
void ExpectInBottomBand(const Driver& app, std::span<const BandPlace> places);

/// The control lies in the top bar's right half.
void ExpectInTopBarsRight(const Driver& app, const QString& path);

} // namespace Nimbra::Testing
