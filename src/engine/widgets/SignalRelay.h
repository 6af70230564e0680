#pragma once

#include <QObject>

#include <functional>

namespace Nimbra::Detail {

/// Calls a function when a signal that is known only by name is emitted, and logs what the function throws.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(const QObject& sender, const QMetaMethod& signal, std::function<void()> handler);

private Q_SLOTS:
    void Relay();

private:
    std::function<void()> _handler;
};

} // namespace Nimbra::Detail
