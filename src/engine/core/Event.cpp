#include "engine/core/Event.h"

#include <sigc++/signal.h>

namespace Nimbra::Detail {

namespace {

/// Every handler holds a share of this.
const std::shared_ptr<char>& Census() {
    static const auto census = std::make_shared<char>();
    return census;
}

} // namespace

struct Handlers::Signal : sigc::signal<void(const void*)> {};

Subscription Handlers::Add(std::function<void(const void*)> handler) {
    if (!_signal)
        _signal = std::make_shared<Signal>();
    return Subscription(_signal->connect(
        [handler = std::move(handler), share = Census()](const void* arguments) { handler(arguments); }));
}

void Handlers::Call(const void* arguments) const {
    if (const auto signal = _signal) // A copy, since a handler may destroy the event.
        signal->emit(arguments);
}

long Handlers::TotalCount() {
    return Census().use_count() - 1;
}

bool Handlers::IsEmpty() const {
    return !_signal || _signal->empty();
}

} // namespace Nimbra::Detail
