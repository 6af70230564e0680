/*
 * Passes each message with its level to the current sink or, while there is none, prints it to
 * standard error with a prefix in place of the level.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace Nimbra::Log {
namespace {

Sink currentSink;

void Write(Level level, const char* prefix, const QString& text) {
    if (currentSink)
        currentSink(level, text);
    else
        std::fprintf(stderr, "%s%s\n", prefix, qUtf8Printable(text));
}

} // namespace

void Line(const QString& text) {
    Write(Level::Line, "", text);
}

void Warning(const QString& text) {
    Write(Level::Warning, "warning: ", text);
}

void Error(const QString& text) {
    Write(Level::Error, "error: ", text);
}

// Hands back the sink it replaces, so that a caller can restore it. An empty one brings back
// standard error.
Sink Redirect(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

} // namespace Nimbra::Log
