#pragma once

#include "StudentSystem/StudentProfile.h"

/// Copies a student's progress to the school, where the teacher sees it. The game never reads it back. A call returns
/// at once; its outcome is only logged, and a copy that failed is made good by the next one.
namespace salita::StudentProgressCloudSync {

/// Repairs the record's progress first.
void SyncStudentProgress(StudentProfile& profile);

/// Writes only whose student this is and that they played now, and leaves the school's copy of the progress alone.
void SyncStudentLinks(const StudentProfile& profile);

}  // namespace salita::StudentProgressCloudSync
