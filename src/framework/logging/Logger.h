#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <utility>

namespace Nimbra::Tarn::Logger {

enum class LogLevel : std::int32_t { Trace, Debug, Info, Warn, Error, Fatal };

/// Filters lines by level and gives each the same form: "[Info  | date time] Owner - message".
class BaseLogger {
public:
    /// Goes in front of every owner's prefix.
    static inline QString GlobalPrefix;

    /// Says who wrote a line; as a rule the owner's class name.
    QString LogPrefix;
    LogLevel MinimunLogLevel;

    virtual ~BaseLogger() = default;

    void Trace(const QString& message) const { Log(LogLevel::Trace, message); }
    void Debug(const QString& message) const { Log(LogLevel::Debug, message); }
    void Info(const QString& message) const { Log(LogLevel::Info, message); }
    void Warn(const QString& message) const { Log(LogLevel::Warn, message); }
    void Error(const QString& message) const { Log(LogLevel::Error, message); }
    void Error(const std::exception& exception) const { LogException(LogLevel::Error, exception); }
    void Fatal(const QString& message) const { Log(LogLevel::Fatal, message); }
    void Fatal(const std::exception& exception) const { LogException(LogLevel::Fatal, exception); }
    void Log(LogLevel level, const QString& message) const;

protected:
    BaseLogger(QString prefix, LogLevel minimum) : LogPrefix(std::move(prefix)), MinimunLogLevel(minimum) {}

    virtual void OnLogMessage(LogLevel level, const QString& formattedMessage) const = 0;
    virtual void OnLogStackTrace(const QString& stackTrace) const;

private:
    void LogException(LogLevel level, const std::exception& exception) const;
};

using ILogger = BaseLogger;

/// Writes every level; errors go to the engine's error log. An owner keeps its own: `DebugLogger _logger{"Owner"};`
class DebugLogger final : public BaseLogger {
public:
    explicit DebugLogger(QString prefix = {}) : BaseLogger(std::move(prefix), LogLevel::Trace) {}

private:
    void OnLogMessage(LogLevel level, const QString& formattedMessage) const override;
};

/// Writes from `Info` up, all to the engine's normal log.
class ReleaseLogger final : public BaseLogger {
public:
    explicit ReleaseLogger(QString prefix = {}) : BaseLogger(std::move(prefix), LogLevel::Info) {}

private:
    void OnLogMessage(LogLevel level, const QString& formattedMessage) const override;
};

/// For code that has no logger of its own.
inline const DebugLogger GlobalLogger;

} // namespace Nimbra::Tarn::Logger
