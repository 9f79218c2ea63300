#pragma once

#include "Cloud/CloudClient.h"

namespace salita::ChapterTimeCloudService {

using Done = std::function<void(bool success, const std::string& message, float cloudBestTime)>;

/// Records a finished run of the active student on the classroom's leaderboard, keeping the lowest of the stored best,
/// this run and a positive `localBestTimeSeconds`.
/// `onComplete` may be empty. It is called during this call when the request is refused, and otherwise later, unless
/// its owner is gone by then; the result is saved all the same.
void SaveChapterResult(int chapterNumber, float completionTimeSeconds, float localBestTimeSeconds, CloudOwner owner,
                       Done onComplete);

}  // namespace salita::ChapterTimeCloudService
