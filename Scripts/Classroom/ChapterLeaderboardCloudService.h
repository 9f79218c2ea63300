#pragma once

#include "Classroom/ChapterLeaderboardEntry.h"
#include "Cloud/CloudClient.h"

namespace salita::ChapterLeaderboardCloudService {

using Done =
    std::function<void(bool success, const std::string& message, const std::vector<ChapterLeaderboardEntry>& entries)>;

/// Reads the fastest students of the active student's classroom, 1 to 100 of them. A stage gives its chapter's board.
/// `onComplete` may be empty. It is called during this call when the request is refused, and otherwise later, unless
/// its owner is gone by then.
void LoadLeaderboard(int chapterNumber, int maximumEntries, CloudOwner owner, Done onComplete);

}  // namespace salita::ChapterLeaderboardCloudService
