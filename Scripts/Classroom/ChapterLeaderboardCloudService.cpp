/*
 * Fetches a chapter's fastest times and turns the documents into ranked entries for display.
 * `LoadLeaderboard` checks the chapter and the active student before it queries, and reports each
 * outcome through `onComplete`: refusals before it returns, the rest from the query's callback.
 * The query does the sorting, and `Rank` only numbers what it is given.
 */
#include "Classroom/ChapterLeaderboardCloudService.h"

#include <cmath>

#include "Classroom/LeaderboardAccess.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "StudentSystem/Chapters.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita::ChapterLeaderboardCloudService {
namespace {

constexpr int MostEntries = 100;

/// In the documents' order. One without a usable time is left out and uses up no rank.
std::vector<ChapterLeaderboardEntry> Rank(const std::vector<Document>& documents, int chapter,
                                          const std::string& activeStudentId) {
    std::vector<ChapterLeaderboardEntry> entries;
    for (const Document& document : documents) {
        const auto bestTime = static_cast<float>(document.Number("bestTimeSeconds"));
        // With times 0, 12.5 and 14, the 0 is skipped and the others get ranks 1 and 2. Skipped
        // documents still count towards the query's limit, so the list can be shorter than asked.
        if (!std::isfinite(bestTime) || bestTime <= 0) continue;
        const std::string studentId = document.Text("studentId");
        const std::string name = document.Text("studentName");
        entries.push_back({
            .rank = static_cast<int>(entries.size()) + 1,
            .studentId = studentId,
            .studentName = IsBlank(name) ? "Unnamed Student" : name,
            .avatarType = document.Text("avatarType"),
            .chapterNumber = document.Int("chapterNumber", chapter),
            .bestTimeSeconds = bestTime,
            .isCurrentStudent = studentId == activeStudentId,
        });
    }
    return entries;
}

}  // namespace

void LoadLeaderboard(int chapterNumber, int maximumEntries, CloudOwner owner, Done onComplete) {
    // An empty callback becomes one that does nothing, so the paths below can call it unchecked.
    if (!onComplete) onComplete = [](auto&&...) {};
    if (chapterNumber <= 0) return onComplete(false, "Invalid chapter number.", {});
    const auto student = StudentAccountDatabase::LoadActiveStudent();
    if (const auto obstacle = LeaderboardAccess::FindObstacle(student)) return onComplete(false, *obstacle, {});

    const int chapter = StageToChapter(chapterNumber);
    Query fastest(LeaderboardAccess::EntriesPath(*student, chapter));
    // Ascending, so the shortest time comes first. A maximum of 0 asks for 1 entry, and 500 for
    // 100.
    fastest.OrderBy("bestTimeSeconds").Limit(std::clamp(maximumEntries, 1, MostEntries));

    // Captures copies, since the answer may come after this function has returned. The current
    // student is thus the one who was active when the leaderboard was requested.
    const auto onRead = [chapter, studentId = student->studentId, onComplete](const auto& documents) {
        if (!documents.Ok()) {
            Log::Error("Failed to load leaderboard: {}", documents.message);
            return onComplete(false, "Failed to load the leaderboard.", {});
        }
        const auto entries = Rank(documents.value, chapter, studentId);
        Log::Info("Loaded {} Chapter {} leaderboard entries.", entries.size(), chapter);
        onComplete(true, "Leaderboard loaded successfully.", entries);
    };
    CloudClient::Current().Find(std::move(fastest), owner, onRead);
}

}  // namespace salita::ChapterLeaderboardCloudService
