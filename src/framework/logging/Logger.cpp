/*
 * Turns a level and a message into one finished line and hands it to a virtual sink. The base
 * class filters and formats, so a derived logger decides only where the line goes. An exception is
 * logged as its text, followed by a separate record with its type.
 */
#include "framework/logging/Logger.h"

#include "engine/core/Log.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <typeinfo>

namespace Nimbra::Tarn::Logger {
namespace {

/// Padded to one width, so that the lines align.
constexpr std::array LevelNames{"Trace", "Debug", "Info ", "Warn ", "Error", "Fatal"};

// Follows the device's locale, so the form of date and time differs between devices.
QString Timestamp() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale device = QLocale::system();
    return device.toString(now.date(), QLocale::ShortFormat) + ' ' + device.toString(now.time(), QLocale::LongFormat);
}

} // namespace

void BaseLogger::Log(LogLevel level, const QString& message) const {
    // Levels compare in their declared order: a minimum of `Info` drops `Trace` and `Debug`.
    if (level < MinimunLogLevel)
        return;
    // With the prefixes "A" and "B" the line reads "A B - message"; with both empty it is the
    // message alone.
    const QString owner = GlobalPrefix.isEmpty() ? LogPrefix : GlobalPrefix + ' ' + LogPrefix;
    const QString text = owner.isEmpty() ? message : owner + " - " + message;
    const QString name = LevelNames.at(static_cast<std::size_t>(level));
    // All three values go into one `arg` call, so a "%1" inside the message is left as it is.
    OnLogMessage(level, QStringLiteral("[%1 | %2] %3").arg(name, Timestamp(), text));
}

void BaseLogger::LogException(LogLevel level, const std::exception& exception) const {
    Log(level, QString::fromUtf8(exception.what()));
    // An exception records no frames; its type is the best pointer to where it came from.
    OnLogStackTrace(typeid(exception).name());
}

// Goes to the error log unless a logger overrides it, even for `ReleaseLogger`, whose lines go to
// the normal one.
void BaseLogger::OnLogStackTrace(const QString& stackTrace) const {
    Nimbra::Log::Error("Stack trace: " + stackTrace);
}

void DebugLogger::OnLogMessage(LogLevel level, const QString& formattedMessage) const {
    if (level >= LogLevel::Error)
        Nimbra::Log::Error(formattedMessage);
    else
        Nimbra::Log::Line(formattedMessage);
}

void ReleaseLogger::OnLogMessage(LogLevel, const QString& formattedMessage) const {
    Nimbra::Log::Line(formattedMessage);
}

} // namespace Nimbra::Tarn::Logger
