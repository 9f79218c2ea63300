#pragma once

#include <algorithm>

namespace salita {

/// The last chapter. It is played in two stages, which have level numbers of their own.
inline constexpr int MaxLevel = 4;
inline constexpr int LastChapterFirstStage = 41;
inline constexpr int LastChapterSecondStage = 42;

/// The last chapter for one of its stages; any other number as it is.
constexpr int StageToChapter(int levelNumber) {
    return levelNumber == LastChapterFirstStage || levelNumber == LastChapterSecondStage ? MaxLevel : levelNumber;
}

constexpr bool IsChapter(int number) {
    return number >= 1 && number <= MaxLevel;
}

/// The chapter that any level number counts as.
constexpr int NormalizeChapterNumber(int levelNumber) {
    return std::clamp(StageToChapter(levelNumber), 1, MaxLevel);
}

}  // namespace salita
