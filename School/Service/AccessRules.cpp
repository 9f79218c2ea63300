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
    Document user;  // of the account that tries

    Document Stored(std::string_view collection, std::string_view id) const {
        return IsValidId(id) ? access.tables.documents.Get(CloudPath({collection, id})) : Document();
    }

    bool Owns(const Document& student) const { return student["parentUid"] == Value(access.uid); }

    /// The first document of a collection that names this guardian and the classroom of the path.
    std::vector<Document> TheirsInClassroom(const char* collection) const {
        const auto theirs = Query(collection).Where("parentUid", access.uid).Where("classroomId", ids[1]).Limit(1);
        return access.tables.documents.Find(theirs);
    }

    /// A wrong code is counted, and after too many even the right one is refused.
    bool GuessClassCode(bool isRight) const {
        using namespace Throttles;
        AccountTable& accounts = access.tables.accounts;
        if (const auto wait = accounts.WaitBefore(access.uid, WrongClassCodes, access.now); wait.count() > 0) {
            access.throttled = WaitMessage("Too many wrong class codes", "this account must wait", wait);
        } else if (const auto fromClient =
                       accounts.WaitBefore(access.client, WrongClassCodesFromOneAddress, access.now);
                   fromClient.count() > 0) {
            access.throttled = WaitMessage("Too many wrong class codes from this network", "wait", fromClient);
        } else if (!isRight) {
            accounts.CountAttempt(access.uid, WrongClassCodes, access.now);
            accounts.CountAttempt(access.client, WrongClassCodesFromOneAddress, access.now);
        }
        return access.throttled.empty();
    }
};

bool Never(const Attempt&) {
    return false;
}

bool Always(const Attempt&) {
    return true;
}

bool IsOwnUser(const Attempt& attempt) {
    return attempt.ids[1] == attempt.access.uid;
}

bool IsNotGuessing(const Attempt& attempt) {
    return attempt.GuessClassCode(attempt.document->Exists());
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
    return attempt.GuessClassCode(isRight) && isRight;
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

/// The `teachers/` document that a teacher's account stands for, "" for none.
std::string TeacherOf(const Attempt& attempt) {
    return attempt.user.Text("teacherId");
}

bool NamesThem(const Attempt& attempt, const Document& document) {
    const std::string teacher = TeacherOf(attempt);
    return !teacher.empty() && document["teacherId"] == Value(teacher);
}

bool Teaches(const Attempt& attempt, const Value& classroomId) {
    const auto id = classroomId.AsText();
    return id && NamesThem(attempt, attempt.Stored("classrooms", *id));
}

bool IsOwnTeacher(const Attempt& attempt) {
    return !TeacherOf(attempt).empty() && attempt.ids[1] == TeacherOf(attempt);
}

bool IsTheirs(const Attempt& attempt) {
    return attempt.document->Exists() && NamesThem(attempt, *attempt.document);
}

bool AsksOnlyForTheirs(const Attempt& attempt) {
    return NamesThem(attempt, {.fields = attempt.query->filters});
}

bool IsTheirClassroom(const Attempt& attempt) {
    return Teaches(attempt, attempt.ids[1]);
}

bool IsTheirStudent(const Attempt& attempt) {
    return attempt.document->Exists() && Teaches(attempt, (*attempt.document)["classroomId"]);
}

bool AsksOnlyForTheirClass(const Attempt& attempt) {
    const auto classroom = attempt.query->filters.find("classroomId");
    return classroom != attempt.query->filters.end() && Teaches(attempt, classroom->second);
}

bool IsUnderTheirStudent(const Attempt& attempt) {
    return Teaches(attempt, attempt.Stored("students", attempt.ids[1])["classroomId"]);
}

bool IsFilledText(const Value& value) {
    const auto text = value.AsText();
    return text && !IsBlank(*text);
}

/// A classroom of theirs keeps its count, which only its students' guardians change: 0 for a new one.
bool MayWriteClassroom(const Attempt& attempt) {
    const Change& change = *attempt.change;
    if (change.IsDelete() || (change.before.Exists() && !NamesThem(attempt, change.before))) return false;
    const Value count = change.before.Exists() ? change.before["studentCount"] : Value(0);
    return NamesThem(attempt, change.after) && IsFilledText(change.after["sectionName"]) &&
           change.after["studentCount"] == count;
}

/// Eight capitals or digits at least, which a browser's random source chooses; an old code keeps its name.
bool IsHardToGuess(std::string_view code) {
    return code.size() >= 8 &&
           std::ranges::all_of(code, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

/// A code is switched on and off, never taken from another teacher or pointed at another's classroom.
bool MayWriteClassCode(const Attempt& attempt) {
    const Change& change = *attempt.change;
    if (change.IsDelete()) return false;
    if (change.before.Exists() ? !NamesThem(attempt, change.before) : !IsHardToGuess(attempt.ids[1])) return false;
    const Document& code = change.after;
    return NamesThem(attempt, code) && Teaches(attempt, code["classroomId"]) && code["isActive"].AsFlag() &&
           (code["sectionName"].IsNull() || code["sectionName"].AsText());
}

bool IsNumberUpTo(const Value& value, std::int64_t most) {
    const auto* number = value.If<std::int64_t>();
    return number && *number >= 1 && *number <= most;
}

/// A quiz, or one of its questions, as the game can run it: numbered within its list, with four choices and the
/// right one among them.
bool IsRunnableQuizPart(const Attempt& attempt) {
    const Document& part = attempt.change->after;
    if (attempt.ids.size() == 4) {
        const bool isOnList = part["isActive"].IsNull() || part["isActive"].AsFlag();
        return IsNumberUpTo(part["quizNumber"], attempt.ids[2] == "chapterQuizzes" ? 4 : 20) &&
               IsFilledText(part["quizTitle"]) && isOnList;
    }
    if (attempt.ids.size() != 6 || attempt.ids[4] != "questions") return false;
    const auto* choices = part["choices"].If<Fields>();
    const auto hasChoice = [&](const char* letter) {
        const auto choice = choices->find(letter);
        return choice != choices->end() && IsFilledText(choice->second);
    };
    const auto right = part["correctAnswer"].AsText().value_or("");
    return IsNumberUpTo(part["questionNumber"], 1000) && IsFilledText(part["questionText"]) && choices &&
           choices->size() == 4 && hasChoice("A") && hasChoice("B") && hasChoice("C") && hasChoice("D") &&
           choices->contains(right);
}

bool MayWriteQuizPart(const Attempt& attempt) {
    return IsTheirClassroom(attempt) && (attempt.change->IsDelete() || IsRunnableQuizPart(attempt));
}

using Condition = bool (*)(const Attempt&);

/// Whose row it is, by the `role` of the account's user document.
enum class Role { Anyone, Guardian, Teacher };

struct Rule {
    std::string_view path;  // "*" is any one id, and "**" is one or more
    Condition get;
    Condition list;  // of the collection that holds such documents
    Condition write;
    Role role = Role::Guardian;
};

/// The first row that fits a path and the account's role decides, and a path that none fits is refused.
// clang-format off
constexpr Rule Rules[] = {
    // Any account reads its own user, since that is where the login learns that it is no guardian's.
    {"users/*",                                      IsOwnUser,         Never,             Never, Role::Anyone},
    {"classCodes/*",                                 IsNotGuessing,     Never,             Never},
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

    // A teacher's account names its teachers/ document, and reaches the classrooms that name that and their students.
    {"teachers/*",                          IsOwnTeacher,        Never,                 Never,             Role::Teacher},
    {"classrooms/*",                        IsTheirs,            AsksOnlyForTheirs,     MayWriteClassroom, Role::Teacher},
    {"classCodes/*",                        IsTheirs,            AsksOnlyForTheirs,     MayWriteClassCode, Role::Teacher},
    {"students/*",                          IsTheirStudent,      AsksOnlyForTheirClass, Never,             Role::Teacher},
    {"students/*/progress/*",               IsUnderTheirStudent, IsUnderTheirStudent,   Never,             Role::Teacher},
    {"students/*/quizResults/*",            IsUnderTheirStudent, IsUnderTheirStudent,   Never,             Role::Teacher},
    {"students/*/chapterQuizResults/*",     IsUnderTheirStudent, IsUnderTheirStudent,   Never,             Role::Teacher},
    {"students/*/levelQuizResults/*",       IsUnderTheirStudent, IsUnderTheirStudent,   Never,             Role::Teacher},
    {"classrooms/*/quizzes/**",             IsTheirClassroom,    IsTheirClassroom,      MayWriteQuizPart,  Role::Teacher},
    {"classrooms/*/chapterQuizzes/**",      IsTheirClassroom,    IsTheirClassroom,      MayWriteQuizPart,  Role::Teacher},
    {"classrooms/*/chapterLeaderboards/**", IsTheirClassroom,    IsTheirClassroom,      Never,             Role::Teacher},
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

Role RoleOf(const Document& user) {
    const std::string role = user.Text("role");
    return role == "parent" ? Role::Guardian : role == "teacher" ? Role::Teacher : Role::Anyone;
}

const Rule* FindRule(const std::vector<std::string>& ids, Role role) {
    const auto* rule = std::ranges::find_if(Rules, [&](const Rule& rule) {
        return (rule.role == Role::Anyone || rule.role == role) && Fits(rule.path, ids);
    });
    return rule == std::end(Rules) ? nullptr : rule;
}

bool Judge(Attempt attempt, Condition Rule::*condition) {
    attempt.user = attempt.Stored("users", attempt.access.uid);
    const Rule* rule = FindRule(attempt.ids, RoleOf(attempt.user));
    return rule && (rule->*condition)(attempt);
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
    const Rule* rule = FindRule(Split(path, '/'), Role::Guardian);
    return rule && rule->get == IsNotGuessing;
}

}  // namespace salita
