/*
 * Stands in as the log's sink, gathers each line under a lock, and judges them all in the
 * destructor. Allow and Expect may be called at any time before that, even after the line in
 * question was written.
 */
#include "Support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace salita {

LogWatch::LogWatch() {
    previousSink = Log::SetSink([this, print = std::getenv("SALITA_LOG")](Log::Level level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        lines.push_back({level, std::string(text)});
        if (print) fmt::print(stderr, "{}\n", text);
    });
}

LogWatch::~LogWatch() {
    // The sink holds `this`, so it is handed back before the members go and before the loops below
    // read them without the lock.
    Log::SetSink(std::move(previousSink));
    // A set, so that a warning repeated in each frame fails the test once.
    std::set<std::string> unexpected;
    for (const Line& line : lines) {
        const auto holds = [&](const std::string& text) { return line.text.find(text) != std::string::npos; };
        if (line.level != Log::Level::Info && std::ranges::none_of(allowed, holds)) unexpected.insert(line.text);
    }
    for (const auto& text : unexpected) ADD_FAILURE() << "Unexpected log line: " << text;
    for (const auto& text : expected) EXPECT_GT(Count(text), 0) << "Missing log line: " << text;
}

void LogWatch::Allow(std::string text) {
    allowed.push_back(std::move(text));
}

void LogWatch::Expect(std::string text) {
    // Copied here before the move below empties it.
    Allow(text);
    expected.push_back(std::move(text));
}

int LogWatch::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

}  // namespace salita
