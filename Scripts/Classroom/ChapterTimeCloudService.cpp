/*
 * Checks a finished run and records it in the student's leaderboard entry through a cloud
 * transaction. A run that fails the checks is reported during the call and nothing is sent.
 * Otherwise the transaction compares the submitted best with the stored one, writes the entry and
 * returns the lower time, which travels back to the caller as the cloud best.
 */
#include "Classroom/ChapterTimeCloudService.h"

#include <cmath>

#include "Classroom/LeaderboardAccess.h"
#include "Classroom/TimeFormat.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "StudentSystem/Chapters.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita::ChapterTimeCloudService {
namespace {

/// Ties go to the even digit.
double RoundToMilliseconds(double seconds) {
    // A float widened to double carries a tail: 12.3f is about 12.3000002, and this brings it back
    // to 12.3.
    return std::nearbyint(seconds * 1000) / 1000;
}

/// The body of the transaction. It runs off the main thread, so it holds copies of all that it needs.
struct EntryUpdate {
    StudentProfile student;
    int chapter;
    double latestTime;
    double submittedBest;

    /// Returns the best time that the entry ends up with.
    Value operator()(Transaction& transaction) const {
        const std::string path = LeaderboardAccess::EntryPath(student, chapter);
        const double storedBest = transaction.Get(path).Number("bestTimeSeconds");
        // A stored best counts only above zero. A stored 80 stays against a submitted 95, and so
        // does an equal time, which keeps the date of the run that first reached it.
        const bool storedBestStays = storedBest > 0 && storedBest <= submittedBest;

        Fields entry{
            {"studentId", student.studentId},
            {"studentName", student.studentName},
            {"avatarType", student.avatarType},
            {"classroomId", student.classroomId},
            {"teacherId", student.teacherId},
            {"sectionName", student.sectionName},
            {"chapterNumber", chapter},
            {"latestTimeSeconds", latestTime},
            {"lastCompletedAt", ServerTimestamp{}},
            {"updatedAt", ServerTimestamp{}},
        };
        // When the stored best stays, these two fields are left out of the merge and keep their
        // old values, while the latest time is still written.
        if (!storedBestStays)
            entry.insert({{"bestTimeSeconds", submittedBest}, {"bestCompletedAt", ServerTimestamp{}}});
        transaction.Merge(path, std::move(entry));
        return storedBestStays ? storedBest : submittedBest;
    }
};

// A missing student skips the ID check and is refused by FindObstacle, so the caller may
// dereference the student once this returns nothing.
std::optional<std::string> FindRefusal(int chapter, float time, const std::optional<StudentProfile>& student) {
    if (!IsChapter(chapter)) return "Invalid chapter number.";
    // NaN is not caught by the comparison with 0, so the finite check is needed too.
    if (!std::isfinite(time) || time <= 0) return "Invalid chapter completion time.";
    if (student && IsBlank(student->studentId)) return "The active student has no student ID.";
    return LeaderboardAccess::FindObstacle(student);
}

}  // namespace

void SaveChapterResult(int chapterNumber, float completionTimeSeconds, float localBestTimeSeconds, CloudOwner owner,
                       Done onComplete) {
    // The owner is checked when the answer arrives, as it may have gone since the request.
    // Capturing by copy keeps the callback usable after SaveChapterResult has returned.
    const auto report = [owner, onComplete](bool success, const std::string& message, float best) {
        if (onComplete && !owner.IsGone()) onComplete(success, message, best);
    };

    const int chapter = StageToChapter(chapterNumber);
    const auto student = StudentAccountDatabase::LoadActiveStudent();
    if (const auto refusal = FindRefusal(chapter, completionTimeSeconds, student)) return report(false, *refusal, 0);

    // A run of 95 with a local best of 80 submits 80 as the best and 95 as the latest time. A
    // local best of 0 means none, so 95 serves as both.
    const float best =
        localBestTimeSeconds > 0 ? std::min(completionTimeSeconds, localBestTimeSeconds) : completionTimeSeconds;
    const EntryUpdate update{*student, chapter, RoundToMilliseconds(completionTimeSeconds), RoundToMilliseconds(best)};

    // Not tied to the owner, so the outcome is logged even when the owner has gone; report makes
    // that check itself.
    CloudClient::Current().RunTransaction(update, NoOwner, [chapter, report](const CloudResult<Value>& outcome) {
        if (!outcome.Ok()) {
            Log::Error("Chapter result cloud save failed: {}", outcome.message);
            return report(false, "Chapter result failed to save to the cloud.", 0);
        }
        // An answer that is not a number becomes 0, which ChapterRunManager takes as no best time.
        const auto cloudBest = static_cast<float>(outcome.value.AsNumber().value_or(0));
        Log::Info("Chapter {} result saved to the school. Cloud best: {}", chapter, FormatTime(cloudBest));
        report(true, "Chapter result saved to the cloud.", cloudBest);
    });
}

}  // namespace salita::ChapterTimeCloudService
