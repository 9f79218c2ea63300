#include "Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace salita::Log {
namespace {

std::mutex mutex;
Sink currentSink;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning";
        case Level::Error: return "error";
        default: return "info";
    }
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (currentSink) return currentSink(level, line);

    // Lines quote what people typed, which must not start a line of its own or steer the terminal.
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    std::string flat(line);
    std::replace_if(flat.begin(), flat.end(), isControl, ' ');
    std::fprintf(stderr, "[%s] %s\n", Prefix(level), flat.c_str());
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace salita::Log
