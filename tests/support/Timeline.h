#pragma once

#include "support/Driver.h"

namespace Nimbra::Testing {

/// Steps a driver's clock through the moments of a timeline, each counted from the frame in which the timeline began.
class Timeline {
public:
    explicit Timeline(Driver& driver) : _driver(driver) {}

    /// Steps on to `at`; a moment already behind steps nothing.
    void PassTo(Seconds at) {
        _driver.Pass(std::max(at - _passed, Seconds()));
        _passed = std::max(at, _passed);
    }

private:
    Driver& _driver;
    Seconds _passed = Driver::FrameTime;
};

} // namespace Nimbra::Testing
