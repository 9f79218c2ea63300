#pragma once

#include <functional>
#include <optional>
#include <string>

#include "StudentSystem/StudentProfile.h"

namespace salita::StudentCloudDeleteHelper {

using Done = std::function<void(bool success, const std::string& message)>;

/// Removes a student from the school: their progress and quiz results, then their record, then their place in the
/// classroom's count. It stops at the first failure and undoes nothing. The device's copy stays.
/// `onComplete` may be empty; otherwise it is called once, however much later that is.
void DeleteStudentFromCloud(const std::optional<StudentProfile>& profile, Done onComplete);

}  // namespace salita::StudentCloudDeleteHelper
