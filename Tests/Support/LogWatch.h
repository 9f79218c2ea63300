#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Core/Log.h"

namespace salita {

/// Takes the log for as long as it lives, and fails the test on any warning or error that was not expected.
/// With SALITA_LOG set in the environment the lines are printed too.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Warnings and errors that hold this text are fine.
    void Allow(std::string text);

    /// The same, and the test fails unless such a line is written.
    void Expect(std::string text);

    /// How many lines of any level have held this text so far.
    int Count(std::string_view text) const;

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    mutable std::mutex mutex;
    std::vector<Line> lines;
    std::vector<std::string> allowed;
    std::vector<std::string> expected;
    Log::Sink previousSink;
};

}  // namespace salita
