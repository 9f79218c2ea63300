/*
 * Sends a student's progress document to the school as a merge of fields. Both entry points end in
 * MergeWithLinks, which adds whose student this is and when they played; one hands it the
 * progress, the other nothing.
 */
#include "StudentSystem/StudentProgressCloudSync.h"

#include "Cloud/CloudClient.h"
#include "Core/Log.h"

namespace salita::StudentProgressCloudSync {
namespace {

void MergeWithLinks(const StudentProfile& profile, Fields fields) {
    if (profile.studentId.empty()) return Log::Warning("SyncStudentProgress skipped: studentId is empty.");
    if (!CloudClient::Exists()) return Log::Error("SyncStudentProgress exception: no school is connected.");

    fields.insert({
        {"studentId", profile.studentId},
        {"parentUid", profile.parentUid},
        {"teacherId", profile.teacherId},
        {"classroomId", profile.classroomId},
        {"lastPlayedAt", ServerTimestamp{}},
    });
    // The id is copied into the callback, since the outcome may come after the caller's profile is
    // gone.
    const auto logOutcome = [studentId = profile.studentId](const CloudStatus& status) {
        if (!status.Ok()) return Log::Error("Syncing the progress to the school failed: {}", status.message);
        Log::Info("Progress synced to the school for student {}", studentId);
    };
    // Merging leaves fields not named here as they were, which is how a call with links alone
    // spares the progress.
    CloudClient::Current().Merge(CloudPath({"students", profile.studentId, "progress", "current"}), std::move(fields),
                                 NoOwner, logOutcome);
}

}  // namespace

void SyncStudentProgress(StudentProfile& profile) {
    StudentProgressData& progress = profile.progress;
    // Repaired before the fields are built, so the school and the caller's record get the same
    // values.
    NormalizeProgress(progress);
    Fields fields{
        {"currentLevel", progress.currentLevel},
        {"highestUnlockedLevel", progress.highestUnlockedLevel},
        {"coins", progress.coins},
        {"completedLevels", progress.completedLevels},
        {"rewardedLevels", progress.rewardedLevels},
    };
    MergeWithLinks(profile, std::move(fields));
}

void SyncStudentLinks(const StudentProfile& profile) {
    MergeWithLinks(profile, {});
}

}  // namespace salita::StudentProgressCloudSync
