#pragma once

#include "engine/core/Event.h"

#include <exception>
#include <optional>

namespace Nimbra {

/// What a subscriber wants to hear of a stream. Any of the three may be left empty.
template <class T>
struct Observer {
    std::function<void(const T&)> OnNext;
    std::function<void()> OnCompleted;
    std::function<void(std::exception_ptr)> OnError;
};

/// A stream of values that ends once, by completing or with an error. Whoever subscribes after that hears the end.
template <class T>
class Subject {
public:
    virtual ~Subject() = default;

    Subscription Subscribe(Scope& owner, Observer<T> observer) const {
        if (_hasEnded) {
            Tell(observer, _last, true);
            return {};
        }
        return _changed.Subscribe(owner, [this, observer = std::move(observer)](const auto& value, bool isEnd) {
            Tell(observer, value, isEnd);
        });
    }

    virtual void OnNext(const T& value) {
        if (!_hasEnded)
            _changed.Raise(value, false);
    }

    void OnCompleted() {
        if (!std::exchange(_hasEnded, true))
            _changed.Raise(_last, true);
    }

    void OnError(std::exception_ptr error) {
        if (_hasEnded)
            return;
        _error = std::move(error);
        _last.reset();
        OnCompleted();
    }

protected:
    /// Keeps a value to hand over with the completion.
    void Keep(const T& value) {
        if (!_hasEnded)
            _last = value;
    }

private:
    void Tell(const Observer<T>& observer, const std::optional<T>& value, bool isEnd) const {
        const std::exception_ptr error = _error;
        if (value && observer.OnNext)
            observer.OnNext(*value);
        if (isEnd && error && observer.OnError)
            observer.OnError(error);
        if (isEnd && !error && observer.OnCompleted)
            observer.OnCompleted();
    }

    Event<std::optional<T>, bool> _changed;
    std::optional<T> _last;
    std::exception_ptr _error;
    bool _hasEnded = false;
};

/// A subject that hands over only its last value, and only when it completes.
template <class T>
class AsyncSubject final : public Subject<T> {
public:
    void OnNext(const T& value) override { this->Keep(value); }
};

} // namespace Nimbra
