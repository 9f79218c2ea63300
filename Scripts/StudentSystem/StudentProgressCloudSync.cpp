#include "StudentSystem/StudentProgressCloudSync.h"

namespace salita::StudentProgressCloudSync {

void SyncStudentProgress(StudentProfile& profile) {
    NormalizeProgress(profile.progress);
}

void SyncStudentLinks(const StudentProfile&) {}

}  // namespace salita::StudentProgressCloudSync
