/*
 * Passes each line with its level to one process-wide sink, or without one prints warnings and
 * errors and drops the rest.
 */
#include "platform/Log.h"

#include <fmt/format.h>

namespace Platform::Log {
namespace {

Sink gSink;

void Write(Level level, std::string_view line) {
    if (gSink)
        gSink(level, line);
    else if (level != Level::Info)
        fmt::print(stderr, "{}\n", line);
}

}  // namespace

// An empty sink brings back the fallback to the standard error.
void SetSink(Sink sink) {
    gSink = std::move(sink);
}
void Info(std::string_view line) {
    Write(Level::Info, line);
}
void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
void Error(std::string_view line) {
    Write(Level::Error, line);
}

}  // namespace Platform::Log
