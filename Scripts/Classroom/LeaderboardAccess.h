#pragma once

#include <optional>
#include <string>

#include "StudentSystem/StudentProfile.h"

/// What the writer and the reader of the classroom leaderboards share.
namespace salita::LeaderboardAccess {

/// Why this student cannot reach a leaderboard now; nothing when they can.
std::optional<std::string> FindObstacle(const std::optional<StudentProfile>& student);

/// The collection that holds one entry for each classmate who has finished the chapter.
std::string EntriesPath(const StudentProfile& student, int chapter);

/// The student's own entry in it.
std::string EntryPath(const StudentProfile& student, int chapter);

}  // namespace salita::LeaderboardAccess
