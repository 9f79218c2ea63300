/*
 * Decides whether a student can reach the classroom's boards and builds the cloud paths to them.
 * The paths use the student's IDs as they stand, so FindObstacle has to pass first.
 */
#include "Classroom/LeaderboardAccess.h"

#include "Cloud/CloudClient.h"
#include "Core/Log.h"
#include "Core/Text.h"

namespace salita::LeaderboardAccess {
namespace {

std::string BoardId(int chapter) {
    return fmt::format("chapter_{}", chapter);
}

}  // namespace

std::optional<std::string> FindObstacle(const std::optional<StudentProfile>& student) {
    if (!student) return "No active student was found.";
    if (IsBlank(student->classroomId)) return "The active student is not linked to a classroom.";
    // Asked last, so that a problem with the student is named before one with the connection.
    if (CloudClient::Exists()) return std::nullopt;
    Log::Error("The school database is not accessible: no school is connected.");
    return "The school database is not accessible.";
}

std::string EntriesPath(const StudentProfile& student, int chapter) {
    return CloudPath({"classrooms", student.classroomId, "chapterLeaderboards", BoardId(chapter), "entries"});
}

// The student ID ends the path, so a repeated run updates the same entry instead of adding
// another.
std::string EntryPath(const StudentProfile& student, int chapter) {
    return CloudPath(
        {"classrooms", student.classroomId, "chapterLeaderboards", BoardId(chapter), "entries", student.studentId});
}

}  // namespace salita::LeaderboardAccess
