#pragma once

#include "framework/reactive/Subject.h"

namespace Nimbra {

/// A one-value subject was completed without its value.
struct NoValueIsGivenException : std::exception {};
/// A stream that should only end gave a value. The views here ignore such values, and never throw it.
struct OnNextCalledException : std::exception {};

using ErrorCallback = std::function<void(std::exception_ptr)>;

/// The end of a stream, and none of its values. An error reaches only those who ask for it.
/// Animations need none of this: the engine's Task is their completion-only view.
class INoNextObservable {
public:
    virtual ~INoNextObservable() = default;

    virtual Subscription SubscribeOnCompleteAndError(Scope& owner, std::function<void()> onComplete,
                                                     ErrorCallback onError) const = 0;

    Subscription SubscribeOnComplete(Scope& owner, std::function<void()> onComplete) const {
        return SubscribeOnCompleteAndError(owner, std::move(onComplete), {});
    }
    Subscription SubscribeOnError(Scope& owner, ErrorCallback onError) const {
        return SubscribeOnCompleteAndError(owner, {}, std::move(onError));
    }
};

/// Views a stream that it does not own.
template <class T>
class NoValueNoNextObservable final : public INoNextObservable {
public:
    explicit NoValueNoNextObservable(const Subject<T>& observable) : _observable(observable) {}

    Subscription SubscribeOnCompleteAndError(Scope& owner, std::function<void()> onComplete,
                                             ErrorCallback onError) const override {
        return _observable.Subscribe(owner, {.OnCompleted = std::move(onComplete), .OnError = std::move(onError)});
    }

private:
    const Subject<T>& _observable;
};

/// A result that comes once. An error reaches only those who ask for it.
template <class T>
class ISingleValueObservable {
public:
    using ValueCallback = std::function<void(const T&)>;

    virtual ~ISingleValueObservable() = default;

    virtual Subscription SubscribeOnCompleteAndError(Scope& owner, ValueCallback onComplete,
                                                     ErrorCallback onError) const = 0;

    Subscription SubscribeOnComplete(Scope& owner, ValueCallback onComplete) const {
        return SubscribeOnCompleteAndError(owner, std::move(onComplete), {});
    }
    Subscription SubscribeOnError(Scope& owner, ErrorCallback onError) const {
        return SubscribeOnCompleteAndError(owner, {}, std::move(onError));
    }
};

/// Views a subject that it does not own. Completing that subject without a value throws NoValueIsGivenException.
template <class T>
class SingleValueObservable final : public ISingleValueObservable<T> {
public:
    explicit SingleValueObservable(const AsyncSubject<T>& subject) : _subject(subject) {
        const auto requireValue = [this] {
            if (!_hasValue)
                throw NoValueIsGivenException();
        };
        subject.Subscribe(_scope, {.OnNext = [this](const T&) { _hasValue = true; }, .OnCompleted = requireValue});
    }

    Subscription SubscribeOnCompleteAndError(Scope& owner, std::function<void(const T&)> onComplete,
                                             ErrorCallback onError) const override {
        return _subject.Subscribe(owner, {.OnNext = std::move(onComplete), .OnError = std::move(onError)});
    }

private:
    const AsyncSubject<T>& _subject;
    bool _hasValue = false;
    Scope _scope;
};

namespace ObserverExtension {

template <class T>
NoValueNoNextObservable<T> AsNoNextObservable(const Subject<T>& observable) {
    return NoValueNoNextObservable<T>(observable);
}

template <class T>
SingleValueObservable<T> AsSingleValueObservable(const AsyncSubject<T>& subject) {
    return SingleValueObservable<T>(subject);
}

} // namespace ObserverExtension
} // namespace Nimbra
