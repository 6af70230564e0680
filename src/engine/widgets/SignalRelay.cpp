#include "engine/widgets/SignalRelay.h"

#include "engine/core/Log.h"

#include <QMetaMethod>

namespace Nimbra::Detail {

SignalRelay::SignalRelay(const QObject& sender, const QMetaMethod& signal, std::function<void()> handler)
    : _handler(std::move(handler)) {
    connect(&sender, signal, this, staticMetaObject.method(staticMetaObject.indexOfSlot("Relay()")));
}

void SignalRelay::Relay() {
    Log::Catching(std::function(_handler)); // A copy, since the handler may destroy this relay.
}

} // namespace Nimbra::Detail
