#pragma once

#include "engine/core/Scope.h"

#include <concepts>
#include <tuple>

namespace Nimbra {
namespace Detail {

/// The untyped core of every event, which keeps the signal library out of the headers.
class Handlers {
public:
    Subscription Add(std::function<void(const void*)> handler);
    void Call(const void* arguments) const;
    [[nodiscard]] bool IsEmpty() const;
    /// How many handlers all events hold together, for leak checks.
    [[nodiscard]] static long TotalCount();

private:
    struct Signal;
    std::shared_ptr<Signal> _signal;
};

/// Calls a callable, or a member function of `owner`, with the arguments or, if it takes none, without them.
template <class Owner, class Handler, class... Args>
void Invoke(Owner& owner, Handler& handler, const Args&... args) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::invocable<Handler&, Owner&, const Args&...>)
            (owner.*handler)(args...);
        else
            (owner.*handler)();
    } else if constexpr (std::invocable<Handler&, const Args&...>) {
        handler(args...);
    } else {
        handler();
    }
}

} // namespace Detail

/// A synchronous notification. Handlers run in the order they subscribed; one that subscribes during a raise hears
/// the next. A handler may unsubscribe, die or destroy the event. What it throws reaches the raiser.
/// A `const Event&` is the view that can be heard but not raised.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Calls `handler` at each raise for as long as `owner` lives. It is a callable or a member function of `owner`,
    /// and takes either the event's arguments or none.
    template <std::derived_from<Scope> Owner, class Handler>
    Subscription Subscribe(Owner& owner, Handler handler) const {
        return owner.Hold(_handlers.Add([&owner, handler = std::move(handler)](const void* packed) mutable {
            std::apply([&](const Args&... args) { Detail::Invoke(owner, handler, args...); },
                       *static_cast<const Arguments*>(packed));
        }));
    }

    void Raise(const Args&... args) {
        const Arguments packed{args...};
        _handlers.Call(&packed);
    }

    [[nodiscard]] bool HasSubscribers() const { return !_handlers.IsEmpty(); }

private:
    using Arguments = std::tuple<const Args&...>;
    mutable Detail::Handlers _handlers;
};

} // namespace Nimbra
