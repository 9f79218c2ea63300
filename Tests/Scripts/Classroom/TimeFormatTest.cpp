/*
 * Checks FormatTime against a table that covers invalid, ordinary and huge times.
 */
#include "Classroom/TimeFormat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace salita {
namespace {

TEST(TimeFormat, RoundsDownAndShowsHoursOnlyWhenThereAreSome) {
    // Negative and NaN inputs give zero. 1e30 stops at 2147483647 seconds, the largest 32-bit int:
    // 596523 hours, 14 minutes, 7 seconds.
    const std::pair<float, const char*> cases[] = {
        {-5, "00:00"},      {NAN, "00:00"},         {59.99f, "00:59"},       {3599.9f, "59:59"},
        {3600, "01:00:00"}, {360'000, "100:00:00"}, {1e30f, "596523:14:07"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTime(seconds), text);
}

}  // namespace
}  // namespace salita
