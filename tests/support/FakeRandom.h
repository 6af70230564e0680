#pragma once

#include "engine/platform/Random.h"

#include <deque>

namespace Nimbra::Testing {

/// Gives the numbers that the test has queued, and after them the same sequence in every run.
class FakeRandom final : public IRandom {
public:
    std::deque<double> Queued;

    int Int(int lowest, int highest) override {
        return Queued.empty() ? _seeded->Int(lowest, highest) : static_cast<int>(TakeQueued());
    }
    double Real(double lowest, double highest) override {
        return Queued.empty() ? _seeded->Real(lowest, highest) : TakeQueued();
    }

private:
    double TakeQueued() {
        const double next = Queued.front();
        Queued.pop_front();
        return next;
    }

    std::unique_ptr<IRandom> _seeded = MakeRandom(1);
};

} // namespace Nimbra::Testing
