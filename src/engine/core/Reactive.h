#pragma once

#include "engine/core/Event.h"

namespace Nimbra {

/// A value that tells its subscribers what it is: at once when they subscribe, then at each change.
/// A subscriber may set it again; those after it then hear only the newer value.
/// A `const Reactive&` is the read-only view.
template <class T>
class Reactive {
public:
    Reactive() = default;
    explicit Reactive(T initial) : _value(std::move(initial)) {}

    [[nodiscard]] const T& Get() const { return _value; }

    /// Silent when the value is equal to the one held.
    void Set(T value) {
        if (value == _value)
            return;
        _value = value;
        if (_isOutdated)
            *_isOutdated = true;
        const auto isOutdated = _isOutdated = std::make_shared<bool>(false);
        _changed.Raise(value, *isOutdated);
    }

    /// Changes the value and tells nobody.
    void SetSilently(T value) { _value = std::move(value); }

    template <std::derived_from<Scope> Owner, class Handler>
    Subscription Subscribe(Owner& owner, Handler handler) const {
        Subscription subscription = SubscribeToChanges(owner, handler);
        Detail::Invoke(owner, handler, T(_value));
        return subscription;
    }

    /// As `Subscribe`, without the first call.
    template <std::derived_from<Scope> Owner, class Handler>
    Subscription SubscribeToChanges(Owner& owner, Handler handler) const {
        return _changed.Subscribe(owner, [&owner, handler](const T& value, bool isOutdated) mutable {
            if (!isOutdated)
                Detail::Invoke(owner, handler, value);
        });
    }

private:
    T _value{};
    Event<T, bool> _changed;
    std::shared_ptr<bool> _isOutdated; ///< Of the change that was announced last.
};

} // namespace Nimbra
