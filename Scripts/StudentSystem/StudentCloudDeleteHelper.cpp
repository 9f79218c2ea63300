/*
 * Runs a chain of cloud requests in which each answer starts the next: read a subcollection,
 * delete its documents one by one, go on to the next, then delete the record and lower the
 * classroom's count. The chain has no shared state; the ids and the callback travel as copies
 * inside the closures. Check stands at every answer and ends the chain on a failure.
 */
#include "StudentSystem/StudentCloudDeleteHelper.h"

#include <array>

#include "Cloud/CloudClient.h"
#include "Core/Log.h"

namespace salita::StudentCloudDeleteHelper {
namespace {

constexpr std::array KnownSubcollections{"progress", "levelQuizResults", "chapterQuizResults", "quizResults"};

/// One student's removal. Each step starts when the one before has succeeded, and works on a copy of this.
struct Deletion {
    using Step = std::function<void()>;

    std::string studentId;
    std::string classroomId;
    Done report;

    // Indexes 0 to 3 each clear one subcollection, and index 4, the array's size, moves on to the
    // record.
    void DeleteKnownSubcollections(std::size_t index = 0) const {
        if (index == KnownSubcollections.size()) return DeleteRecord();
        // Captures a copy because the first Deletion is a temporary, which is gone once
        // DeleteStudentFromCloud returns.
        DeleteSubcollection(KnownSubcollections[index], [*this, index] { DeleteKnownSubcollections(index + 1); });
    }

    void DeleteSubcollection(const std::string& name, const Step& onSuccess) const {
        const auto onRead = [*this, name, onSuccess](const CloudResult<std::vector<Document>>& docs) {
            if (!Check(docs, "Failed to load subcollection: " + name)) return;
            DeleteSubcollectionDocsRecursive(docs.value, 0, onSuccess);
        };
        CloudClient::Current().Find(Query(CloudPath({"students", studentId, name})), NoOwner, onRead);
    }

    void DeleteSubcollectionDocsRecursive(const std::vector<Document>& docs, std::size_t index,
                                          const Step& onSuccess) const {
        // An empty subcollection succeeds at once. With two documents, indexes 0 and 1 delete and
        // index 2 goes on.
        if (index == docs.size()) return onSuccess();
        CloudClient::Current().Delete(docs[index].path, NoOwner, [*this, docs, index, onSuccess](const auto& status) {
            if (!Check(status, "Failed to delete subcollection document.")) return;
            DeleteSubcollectionDocsRecursive(docs, index + 1, onSuccess);
        });
    }

    void DeleteRecord() const {
        // By now the subcollections listed above have been cleared; a failure among them leaves
        // the record standing.
        CloudClient::Current().Delete(CloudPath({"students", studentId}), NoOwner, [*this](const auto& status) {
            if (Check(status, "Failed to delete cloud student record.")) LowerStudentCount();
        });
    }

    void LowerStudentCount() const {
        // A relative change, so the count need not be read first.
        const Fields change{{"studentCount", Increment{-1}}, {"updatedAt", ServerTimestamp{}}};
        CloudClient::Current().Update(CloudPath({"classrooms", classroomId}), change, NoOwner, [*this](auto& status) {
            // A failure here is reported as false although the student's record is already
            // deleted.
            if (!Check(status, "Student deleted from cloud, but classroom count update failed.")) return;
            report(true, "Student deleted from cloud successfully.");
        });
    }

    /// Whether a step succeeded. If not, the removal ends with `failure`.
    bool Check(const CloudStatus& status, const std::string& failure) const {
        if (status.Ok()) return true;
        Log::Error("{} ({})", failure, status.message);
        // This is the chain's last report, so a caller that gets false must return without going
        // on; otherwise the callback could run twice.
        report(false, failure);
        return false;
    }
};

}  // namespace

void DeleteStudentFromCloud(const std::optional<StudentProfile>& profile, Done onComplete) {
    // Calling an empty std::function throws, so a callback that does nothing takes its place.
    if (!onComplete) onComplete = [](auto&&...) {};
    if (!profile) return onComplete(false, "Student profile is missing.");
    if (profile->studentId.empty()) return onComplete(false, "Student ID is missing.");
    // The classroom is needed only in the last step, but is checked before anything is deleted.
    if (profile->classroomId.empty()) return onComplete(false, "Classroom ID is missing.");
    if (!CloudClient::Exists()) return onComplete(false, "The school database is not accessible.");
    Deletion{profile->studentId, profile->classroomId, std::move(onComplete)}.DeleteKnownSubcollections();
}

}  // namespace salita::StudentCloudDeleteHelper
