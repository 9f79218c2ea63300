/*
 * Repairs a student's progress in place, with the chapter rules taken from Chapters.h.
 */
#include "StudentSystem/StudentProfile.h"

#include <set>

#include "StudentSystem/Chapters.h"

namespace salita {
namespace {

std::vector<int> SanitizeCompletedLevels(const std::vector<int>& rawLevels) {
    // The set sorts and drops duplicates, so two stages of one chapter leave a single entry and
    // the result is ascending, as completedLevels must be.
    std::set<int> chapters;
    for (const int level : rawLevels) {
        if (const int chapter = StageToChapter(level); IsChapter(chapter)) chapters.insert(chapter);
    }
    return {chapters.begin(), chapters.end()};
}

}  // namespace

void NormalizeProgress(StudentProgressData& progress) {
    progress.currentLevel = NormalizeChapterNumber(progress.currentLevel);
    progress.highestUnlockedLevel = NormalizeChapterNumber(progress.highestUnlockedLevel);
    progress.coins = std::max(progress.coins, 0);
    progress.completedLevels = SanitizeCompletedLevels(progress.completedLevels);
}

}  // namespace salita
