#include "Classroom/TimeFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace salita {

std::string FormatTime(float totalSeconds) {
    // A leaderboard shows what other devices wrote, which may be any number at all.
    constexpr double Longest = std::numeric_limits<int>::max();
    const int whole = totalSeconds > 0 ? static_cast<int>(std::min<double>(totalSeconds, Longest)) : 0;
    const int hours = whole / 3600;
    const std::string rest = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

}  // namespace salita
