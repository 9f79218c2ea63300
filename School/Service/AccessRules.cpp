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
    return rule && rule->get == IsNotGuessing;
}

}  // namespace salita
