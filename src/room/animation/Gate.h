#pragma once

#include "engine/time/Task.h"

namespace Nimbra::Room::Client {

/// Holds later steps of a round back while an animation runs: `co_await gate.Passed();`
class Gate {
public:
    [[nodiscard]] bool IsActive() const { return _isActive; }
    /// Complete already, unless the gate is closed.
    [[nodiscard]] Task Passed() const { return _isActive ? Task(_signal) : Task(); }

    void Close() { _isActive = true; }
    /// Lets the waiters run, in the order they came.
    void Open() {
        _isActive = false;
        _signal.CompleteAndRenew();
    }
    /// Opens the gate and drops the waiters, which belong to a round that is over.
    void Cancel() {
        _isActive = false;
        _signal.Renew();
    }

private:
    bool _isActive = false;
    Completion _signal;
};

} // namespace Nimbra::Room::Client
