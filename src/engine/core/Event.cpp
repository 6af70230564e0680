#include "engine/core/Event.h"

#include <sigc++/signal.h>

namespace Nimbra::Detail {

struct Handlers::Signal : sigc::signal<void(const void*)> {};

Subscription Handlers::Add(std::function<void(const void*)> handler) {
    if (!_signal)
        _signal = std::make_shared<Signal>();
    return Subscription(_signal->connect(std::move(handler)));
}

void Handlers::Call(const void* arguments) const {
    if (const auto signal = _signal) // A copy, since a handler may destroy the event.
        signal->emit(arguments);
}

bool Handlers::IsEmpty() const {
    return !_signal || _signal->empty();
}

} // namespace Nimbra::Detail
