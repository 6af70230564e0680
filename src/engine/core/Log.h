#pragma once

#include <QString>

#include <exception>
#include <functional>

/// The engine's log: plain lines, warnings and errors. Never hand it a password, token, ticket or secret.
namespace Nimbra::Log {

enum class Level { Line, Warning, Error };
using Sink = std::function<void(Level, const QString&)>;

void Line(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);

/// Sends every later line to `sink` (to standard error when it is empty) and returns the sink it replaces.
Sink Redirect(Sink sink);

/// Runs `action` and logs what it throws, so that an error never crosses Qt's event loop. False if it threw.
template <class Action>
bool Catching(Action&& action) noexcept {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Error(QStringLiteral("Unhandled error: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace Nimbra::Log
