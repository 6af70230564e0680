/*
 * Ends subscriptions and lifetimes: copies of a Subscription share one connection, and clearing or
 * destroying a Scope disconnects those it holds and expires its lifetime token.
 */
#include "engine/core/Scope.h"

#include <sigc++/connection.h>

namespace Nimbra {

Subscription::Subscription(const sigc::connection& connection)
    : _connection(std::make_shared<sigc::connection>(connection)) {}

void Subscription::Dispose() {
    if (const auto connection = std::exchange(_connection, nullptr))
        connection->disconnect();
}

bool Subscription::IsActive() const {
    return _connection && _connection->connected();
}

Scope::~Scope() {
    Clear();
}

void Scope::Clear() {
    _lifetime.reset();
    // The list is swapped out before the loop, so a Hold made meanwhile cannot disturb the
    // iteration.
    for (Subscription& subscription : std::exchange(_subscriptions, {}))
        subscription.Dispose();
}

Subscription Scope::Hold(Subscription subscription) {
    // Sweeping only when the list would grow keeps a long-lived scope bounded at constant cost.
    if (_subscriptions.size() == _subscriptions.capacity())
        std::erase_if(_subscriptions, [](const Subscription& held) { return !held.IsActive(); });
    _subscriptions.push_back(subscription);
    return subscription;
}

std::weak_ptr<void> Scope::Lifetime() const {
    // A new token is made after Clear, so guards from before it stay expired.
    if (!_lifetime)
        _lifetime = std::make_shared<char>();
    return _lifetime;
}

} // namespace Nimbra
