#pragma once

#include <string>

namespace salita {

/// One row of a classroom's leaderboard.
struct ChapterLeaderboardEntry {
    int rank = 0;  // from 1; equal times still get a rank each
    std::string studentId;
    std::string studentName;
    std::string avatarType;
    int chapterNumber = 0;
    float bestTimeSeconds = 0;
    bool isCurrentStudent = false;
};

}  // namespace salita
