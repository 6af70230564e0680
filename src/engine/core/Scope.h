#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sigc {
struct connection;
}

namespace Nimbra {

/// One handler's place in an event. Its scope ends it; keep this only to end it earlier.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const sigc::connection& connection);

    /// Safe at any time, also from inside the handler and after the event is gone.
    void Dispose();
    [[nodiscard]] bool IsActive() const;

private:
    std::shared_ptr<sigc::connection> _connection;
};

/// A lifetime: the subscriptions and callbacks that were made for it end when it does.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    virtual ~Scope();

    /// Ends every subscription and guarded callback made so far. The scope can be used again.
    void Clear();

    Subscription Hold(Subscription subscription);

    /// Expires when the scope is cleared or destroyed.
    [[nodiscard]] std::weak_ptr<void> Lifetime() const;

    /// Wraps a callback that may come late, so that it does nothing once this scope has ended.
    template <class Callback>
    [[nodiscard]] auto Guard(Callback callback) const {
        return [lifetime = Lifetime(), callback = std::move(callback)]<class... Args>(
                   Args&&... args) -> std::void_t<std::invoke_result_t<const Callback&, Args...>> {
            if (!lifetime.expired())
                callback(std::forward<Args>(args)...);
        };
    }

private:
    std::vector<Subscription> _subscriptions;
    mutable std::shared_ptr<void> _lifetime;
};

} // namespace Nimbra
