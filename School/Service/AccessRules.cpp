#include "Service/AccessRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Cloud/Model/Validation.h"
#include "Core/Text.h"
#include "Service/Throttles.h"

namespace salita {
namespace {

/// A document here, which no rule opens, keeps a deleted student's id from being used again. Until the game has
/// lowered the classroom's count for that student, it also names the guardian and the classroom.
constexpr char DeletedStudents[] = "deletedStudents";

/// More children than a family has in one class, and few enough that no guardian fills a board of a hundred.
constexpr std::size_t MostStudentsInClass = 8;

/// The least time in which each chapter's course can be run, in seconds. The game's own playthroughs, which waste no
/// step, take 130, 167, 77 and 69 seconds (the last chapter's quicker stage); under half of that leaves a quick child
/// room to spare.
constexpr double QuickestRuns[] = {60, 80, 35, 30};

/// A run that was left open for longer tells nothing about the child.
constexpr double LongestRun = 24 * 60 * 60;

constexpr int Chapters = std::size(QuickestRuns);

std::string BoardId(int chapter) {
    return fmt::format("chapter_{}", chapter);
}

/// The chapter of a board's id, such as "chapter_2"; nothing for a chapter that the game does not have.
std::optional<int> BoardChapter(std::string_view boardId) {
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        if (boardId == BoardId(chapter)) return chapter;
    }
    return std::nullopt;
}

/// What is being tried: `ids` are the parts of the path, and one of the other three is set.
struct Attempt {
    Access& access;
    std::vector<std::string> ids;
    const Document* document = nullptr;
    const Query* query = nullptr;
    const Change* change = nullptr;
    Document user;  // of the account that tries

    Document Stored(std::string_view collection, std::string_view id) const {
        if (!IsValidId(id) || (collection == "classCodes" && id == access.refusedClassCode)) return {};
        return access.tables.documents.Get(CloudPath({collection, id}));
    }

    bool Owns(const Document& student) const { return student["parentUid"] == Value(access.uid); }

    void Note(Write::Kind kind, std::string path, Fields fields = {}) const {
        access.notes.push_back({kind, std::move(path), std::move(fields)});
    }

    /// The school keeps each classroom's count of students itself, as they come, go and move.
    void CountIn(const Value& classroomId, int change) const {
        const auto* id = classroomId.If<std::string>();
        if (!id || !IsValidId(*id)) return;
        Note(Write::Kind::Update, CloudPath({"classrooms", *id}),
             {{"studentCount", Increment{change}}, {"updatedAt", ServerTimestamp()}});
    }

    /// Where the student's rows are on the boards of its classroom.
    std::vector<std::string> BoardRows(const Document& student) const {
        std::vector<std::string> rows;
        const auto* classroomId = student["classroomId"].If<std::string>();
        if (!classroomId || !IsValidId(*classroomId)) return rows;
        for (int chapter = 1; chapter <= Chapters; ++chapter) {
            rows.push_back(CloudPath(
                {"classrooms", *classroomId, "chapterLeaderboards", BoardId(chapter), "entries", student.Id()}));
        }
        return rows;
    }

    /// The student's count and rows go with it.
    void LeaveClassroom(const Document& student) const {
        CountIn(student["classroomId"], -1);
        for (auto& row : BoardRows(student)) Note(Write::Kind::Delete, std::move(row));
    }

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

/// A name as typed, trimmed, of one to `LongestStudentName` characters, that no other student of the class has: so a
/// board never shows a name twice, and each row names the student who ran it.
bool HasFreeName(const Attempt& attempt) {
    const Document& student = attempt.change->after;
    const auto* name = student["studentName"].If<std::string>();
    const auto isControl = [](char32_t c) { return c < ' ' || c == 0x7f; };
    if (!name || IsBlank(*name) || Trim(*name) != *name) return false;
    if (const auto characters = Decode(*name);
        characters.size() > LongestStudentName || std::ranges::any_of(characters, isControl)) {
        return false;
    }
    const Value& classroom = student["classroomId"];
    const auto isOther = [&](const Document& other) {
        return other.Id() != student.Id() && other["classroomId"] == classroom && other["studentName"] == Value(*name);
    };
    const auto namesakes = Query("students").Where("classroomId", classroom).Where("studentName", *name).Limit(2);
    if (std::ranges::any_of(attempt.access.tables.documents.Find(namesakes), isOther)) return false;
    return std::ranges::none_of(attempt.access.batch, [&](const Change& change) {
        return change.after.Collection() == "students" && !change.IsDelete() && isOther(change.after);
    });
}

/// Whether the guardian has no more than `MostStudentsInClass` students in the student's classroom once the batch is
/// written.
bool HasRoomInClass(const Attempt& attempt) {
    const Value& classroom = attempt.change->after["classroomId"];
    const auto stored = Query("students")
                            .Where("parentUid", attempt.access.uid)
                            .Where("classroomId", classroom)
                            .Limit(MostStudentsInClass + 1);
    std::set<std::string> theirs;
    for (const auto& student : attempt.access.tables.documents.Find(stored)) theirs.insert(student.Id());
    for (const Change& change : attempt.access.batch) {
        const Document& student = change.after;
        if (student.Collection() != "students") continue;
        const bool isThere = !change.IsDelete() && attempt.Owns(student) && student["classroomId"] == classroom;
        if (isThere) {
            theirs.insert(student.Id());
        } else {
            theirs.erase(student.Id());
        }
    }
    return theirs.size() <= MostStudentsInClass;
}

bool MayWriteStudent(const Attempt& attempt) {
    const Document& before = attempt.change->before;
    const Document& after = attempt.change->after;
    if (before.Exists() && !attempt.Owns(before)) return false;
    if (attempt.change->IsDelete()) {
        if (before.Exists()) {
            attempt.Note(Write::Kind::Set, CloudPath({DeletedStudents, before.Id()}),
                         {{"parentUid", before["parentUid"]}, {"classroomId", before["classroomId"]}});
            attempt.LeaveClassroom(before);
        }
        return true;
    }
    if (!attempt.Owns(after)) return false;
    const bool isNew = !before.Exists();
    const bool moves = !isNew && before["classroomId"] != after["classroomId"];
    const bool stays = !isNew && !moves && before["teacherId"] == after["teacherId"];
    if (isNew && attempt.Stored(DeletedStudents, after.Id()).Exists()) return false;
    if (!stays && !HasRightClassCode(attempt)) return false;
    if ((isNew || moves || before["studentName"] != after["studentName"]) && !HasFreeName(attempt)) return false;
    if ((isNew || moves) && !HasRoomInClass(attempt)) return false;

    if (isNew || moves) {
        if (moves) attempt.LeaveClassroom(before);
        attempt.CountIn(after["classroomId"], 1);
    } else if (before["studentName"] != after["studentName"]) {
        // Its rows keep showing whom they are of.
        for (auto& row : attempt.BoardRows(after)) {
            attempt.Note(Write::Kind::Update, std::move(row), {{"studentName", after["studentName"]}});
        }
    }
    return true;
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

/// The game counts a student that it creates in, and one that it has deleted out. The school has counted both already
/// (see `CountIn`), so what the game adds is taken back.
bool CountsOwnStudent(const Attempt& attempt) {
    static const Fields OneMore{{"studentCount", Increment{1}}};
    static const Fields OneLess{{"studentCount", Increment{-1}}, {"updatedAt", ServerTimestamp()}};
    const Write& write = attempt.change->write;
    const auto takeBack = [&](int change) {
        attempt.Note(Write::Kind::Update, write.path, {{"studentCount", Increment{change}}});
        return true;
    };
    if (write.kind != Write::Kind::Update) return false;
    if (write.fields == OneMore) {
        const Value classroom = attempt.ids[1];
        const bool counts =
            CreatesStudent(attempt, [&](const Document& student) { return student["classroomId"] == classroom; });
        return counts && takeBack(-1);
    }
    if (write.fields != OneLess) return false;
    const auto deleted = attempt.TheirsInClassroom(DeletedStudents);
    if (deleted.empty()) return false;
    attempt.Note(Write::Kind::Set, deleted.front().path);
    return takeBack(1);
}

bool HasStudentThere(const Attempt& attempt) {
    return !attempt.TheirsInClassroom("students").empty();
}

/// As long as an id can be.
bool IsShortText(const Value& value) {
    const auto* text = value.If<std::string>();
    return text && text->size() <= 256;
}

/// The fields of a row as the game writes them, each with what it may hold. The board shows the name and the best
/// time; the other fields are held to what the school knows, or to their kind and size.
bool IsOwnStudentsEntry(const Attempt& attempt) {
    const std::string& studentId = attempt.ids.back();
    const Document student = attempt.Stored("students", studentId);
    const auto chapter = BoardChapter(attempt.ids[3]);
    const Value classroom = attempt.ids[1];
    if (!chapter || !attempt.Owns(student) || student["classroomId"] != classroom) return false;

    const Write& write = attempt.change->write;
    const Document& entry = attempt.change->after;
    const auto seconds = [&](const char* field) { return entry[field].AsNumber().value_or(NAN); };
    const double latest = seconds("latestTimeSeconds"), best = seconds("bestTimeSeconds");
    const auto isServerTime = [&](const char* field) {
        return !write.fields.contains(field) || write.fields.at(field).If<ServerTimestamp>();
    };
    const auto isAvatar = [](const Value& avatar) {
        return avatar == Value("Girl") || avatar == Value("Boy") || avatar == Value("");
    };
    const std::pair<const char*, bool> fields[] = {
        {"studentId", entry["studentId"] == Value(studentId)},
        {"studentName", entry["studentName"] == Value(student.Text("studentName"))},
        {"avatarType", !entry.Has("avatarType") || isAvatar(entry["avatarType"])},
        {"classroomId", entry["classroomId"] == classroom},
        {"teacherId", !entry.Has("teacherId") || IsShortText(entry["teacherId"])},
        {"sectionName", !entry.Has("sectionName") || IsShortText(entry["sectionName"])},
        {"chapterNumber", !entry.Has("chapterNumber") || entry["chapterNumber"] == Value(std::int64_t{*chapter})},
        {"latestTimeSeconds", QuickestRuns[*chapter - 1] <= latest && latest <= LongestRun},
        {"bestTimeSeconds", QuickestRuns[*chapter - 1] <= best && best <= latest},
        {"lastCompletedAt", isServerTime("lastCompletedAt")},
        {"updatedAt", isServerTime("updatedAt")},
        {"bestCompletedAt", isServerTime("bestCompletedAt")},
    };
    const auto isKnown = [&](const auto& written) {
        return std::ranges::any_of(fields, [&](const auto& field) { return written.first == field.first; });
    };
    return std::ranges::all_of(write.fields, isKnown) &&
           std::ranges::all_of(fields, [](const auto& field) { return field.second; });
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
    return rule && rule->get == TriesClassCode;
}

}  // namespace salita
