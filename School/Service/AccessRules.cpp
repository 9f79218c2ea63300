#include "Service/AccessRules.h"

#include <algorithm>
#include <cmath>

#include "Core/Text.h"
#include "Service/Throttles.h"

namespace salita {
namespace {

/// A document here, which no rule opens, keeps a deleted student's id from being used again. Until the classroom's
/// count has been lowered for that student, it also names the guardian and the classroom.
constexpr char DeletedStudents[] = "deletedStudents";

/// What is being tried: `ids` are the parts of the path, and one of the other three is set.
struct Attempt {
    Access& access;
    std::vector<std::string> ids;
    const Document* document = nullptr;
    const Query* query = nullptr;
    const Change* change = nullptr;

    Document Stored(std::string_view collection, std::string_view id) const {
        return IsValidId(id) ? access.tables.documents.Get(CloudPath({collection, id})) : Document();
    }

    bool Owns(const Document& student) const { return student["parentUid"] == Value(access.uid); }

    /// The first document of a collection that names this guardian and the classroom of the path.
    std::vector<Document> TheirsInClassroom(const char* collection) const {
        const auto theirs = Query(collection).Where("parentUid", access.uid).Where("classroomId", ids[1]).Limit(1);
        return access.tables.documents.Find(theirs);
    }
};

/// Records a try of a class code, which counts when it is wrong; false when it may not be answered, since after too
/// many wrong ones even the right code is refused.
bool TryClassCode(Access& access, bool isRight) {
    access.throttled = Throttles::TryClassCode(access.tables.accounts, access.uid, access.client, isRight, access.now);
    return access.throttled.empty();
}

bool Never(const Attempt&) {
    return false;
}

bool Always(const Attempt&) {
    return true;
}

bool IsOwnUser(const Attempt& attempt) {
    return attempt.ids[1] == attempt.access.uid;
}

/// Reading a class code tries it.
bool TriesClassCode(const Attempt& attempt) {
    return TryClassCode(attempt.access, attempt.document->Exists());
}

bool IsOwnOrMissing(const Attempt& attempt) {
    return !attempt.document->Exists() || attempt.Owns(*attempt.document);
}

bool AsksOnlyForOwn(const Attempt& attempt) {
    return attempt.Owns({.fields = attempt.query->filters});
}

bool HasRightClassCode(const Attempt& attempt) {
    const Document& student = attempt.change->after;
    const Document code = attempt.Stored("classCodes", student.Text("classCodeUsed"));
    const auto names = [&](const char* field) { return !code.Text(field).empty() && code[field] == student[field]; };
    const bool isRight = code.Flag("isActive") && names("classroomId") && names("teacherId");
    return TryClassCode(attempt.access, isRight) && isRight;
}

bool MayWriteStudent(const Attempt& attempt) {
    const Document& before = attempt.change->before;
    const Document& after = attempt.change->after;
    if (before.Exists() && !attempt.Owns(before)) return false;
    if (attempt.change->IsDelete()) {
        if (before.Exists()) {
            attempt.access.notes.push_back(
                {Write::Kind::Set,
                 CloudPath({DeletedStudents, before.Id()}),
                 {{"parentUid", before["parentUid"]}, {"classroomId", before["classroomId"]}}});
        }
        return true;
    }
    if (!attempt.Owns(after)) return false;
    if (!before.Exists()) return !attempt.Stored(DeletedStudents, after.Id()).Exists() && HasRightClassCode(attempt);
    const bool stays = before["classroomId"] == after["classroomId"] && before["teacherId"] == after["teacherId"];
    return stays || HasRightClassCode(attempt);
}

bool IsUnderOwnStudent(const Attempt& attempt) {
    return attempt.Owns(attempt.Stored("students", attempt.ids[1]));
}

/// Whether the batch creates a student of theirs that fits. The student's own rule judges the rest.
bool CreatesStudent(const Attempt& attempt, const std::function<bool(const Document&)>& fits) {
    return std::ranges::any_of(attempt.access.batch, [&](const Change& change) {
        const Document& student = change.after;
        return student.Collection() == "students" && !change.before.Exists() && attempt.Owns(student) && fits(student);
    });
}

bool IsUnderOwnOrNewStudent(const Attempt& attempt) {
    return IsUnderOwnStudent(attempt) ||
           CreatesStudent(attempt, [&](const Document& student) { return student.Id() == attempt.ids[1]; });
}

bool CreatesOrDeletesOwnResult(const Attempt& attempt) {
    return (attempt.change->IsDelete() || !attempt.change->before.Exists()) && IsUnderOwnStudent(attempt);
}

bool CountsOwnStudent(const Attempt& attempt) {
    static const Fields OneMore{{"studentCount", Increment{1}}};
    static const Fields OneLess{{"studentCount", Increment{-1}}, {"updatedAt", ServerTimestamp()}};
    const Write& write = attempt.change->write;
    if (write.kind != Write::Kind::Update) return false;
    if (write.fields == OneMore) {
        const Value classroom = attempt.ids[1];
        return CreatesStudent(attempt, [&](const Document& student) { return student["classroomId"] == classroom; });
    }
    if (write.fields != OneLess) return false;
    const auto deleted = attempt.TheirsInClassroom(DeletedStudents);
    if (!deleted.empty()) attempt.access.notes.push_back({Write::Kind::Set, deleted.front().path, {}});
    return !deleted.empty();
}

bool HasStudentThere(const Attempt& attempt) {
    return !attempt.TheirsInClassroom("students").empty();
}

/// A time of a run that was really played: a number of seconds above zero.
bool IsPlayedTime(const Value& seconds) {
    const auto number = seconds.AsNumber();
    return number && std::isfinite(*number) && *number > 0;
}

/// The entry names the student, under the student's own name and classroom, with times that a run can take.
bool IsOwnStudentsEntry(const Attempt& attempt) {
    const std::string& studentId = attempt.ids.back();
    const Document student = attempt.Stored("students", studentId);
    const Document& entry = attempt.change->after;
    const bool namesStudent = entry["studentId"] == Value(studentId) && entry["classroomId"] == Value(attempt.ids[1]) &&
                              entry["studentName"] == Value(student.Text("studentName"));
    return attempt.Owns(student) && student["classroomId"] == Value(attempt.ids[1]) && namesStudent &&
           IsPlayedTime(entry["latestTimeSeconds"]) && IsPlayedTime(entry["bestTimeSeconds"]);
}

using Condition = bool (*)(const Attempt&);

struct Rule {
    std::string_view path;  // "*" is any one id, and "**" is one or more
    Condition get;
    Condition list;  // of the collection that holds such documents
    Condition write;
    bool needsGuardian = true;
};

/// The first row that fits a path decides, and a path that none fits is refused.
// clang-format off
constexpr Rule Rules[] = {
    // Any account reads its own user, since that is where the login learns that it is no guardian's.
    {"users/*",                                      IsOwnUser,         Never,             Never, false},
    {"classCodes/*",                                 TriesClassCode,    Never,             Never},
    {"teachers/*",                                   Always,            Never,             Never},
    {"students/*",                                   IsOwnOrMissing,    AsksOnlyForOwn,    MayWriteStudent},
    {"students/*/progress/*",                        IsUnderOwnStudent, IsUnderOwnStudent, IsUnderOwnOrNewStudent},
    {"students/*/quizResults/*",                     IsUnderOwnStudent, IsUnderOwnStudent, CreatesOrDeletesOwnResult},
    {"students/*/chapterQuizResults/*",              IsUnderOwnStudent, IsUnderOwnStudent, CreatesOrDeletesOwnResult},
    {"students/*/levelQuizResults/*",                IsUnderOwnStudent, IsUnderOwnStudent, CreatesOrDeletesOwnResult},
    {"classrooms/*",                                 Never,             Never,             CountsOwnStudent},
    {"classrooms/*/quizzes/**",                      HasStudentThere,   HasStudentThere,   Never},
    {"classrooms/*/chapterQuizzes/**",               HasStudentThere,   HasStudentThere,   Never},
    {"classrooms/*/chapterLeaderboards/*/entries/*", HasStudentThere,   HasStudentThere,   IsOwnStudentsEntry},
    {"classrooms/*/chapterLeaderboards/**",          HasStudentThere,   HasStudentThere,   Never},
};
// clang-format on

bool Fits(std::string_view pattern, const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        const auto part = pattern.substr(0, pattern.find('/'));
        if (part == "**") return true;
        if (part != "*" && part != id) return false;
        pattern.remove_prefix(std::min(pattern.size(), part.size() + 1));
    }
    return pattern.empty();
}

const Rule* FindRule(const std::vector<std::string>& ids) {
    const auto* rule = std::ranges::find_if(Rules, [&](const Rule& rule) { return Fits(rule.path, ids); });
    return rule == std::end(Rules) ? nullptr : rule;
}

bool Judge(const Attempt& attempt, Condition Rule::*condition) {
    const Rule* rule = FindRule(attempt.ids);
    if (!rule) return false;
    if (rule->needsGuardian && attempt.Stored("users", attempt.access.uid).Text("role") != "parent") return false;
    return (rule->*condition)(attempt);
}

}  // namespace

bool Access::MayGet(const Document& document) {
    return Judge({.access = *this, .ids = Split(document.path, '/'), .document = &document}, &Rule::get);
}

bool Access::MayList(const Query& query) {
    return Judge({.access = *this, .ids = Split(query.collection + "/*", '/'), .query = &query}, &Rule::list);
}

bool Access::MayWrite(const Change& change) {
    return Judge({.access = *this, .ids = Split(change.write.path, '/'), .change = &change}, &Rule::write);
}

bool IsGuess(const std::string& path) {
    const Rule* rule = FindRule(Split(path, '/'));
    return rule && rule->get == TriesClassCode;
}

}  // namespace salita
