#pragma once

#include <functional>
#include <string_view>

namespace Platform::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

// Without a sink, warnings and errors go to the standard error.
void SetSink(Sink sink);

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

}  // namespace Platform::Log
