/*
 * Puts the store's access rules to the test on each deployment, mostly as tables of requests with
 * the names of those who may make them. Check sends each row as a signed-out visitor and then as
 * four users, and compares the answers with the row. Allowed writes stay in the store, so rows
 * depend on those above them and cannot be reordered freely. The last tests commit directly and
 * read the store back, to see what the rules and the counting leave there.
 */
#include "Cloud/Model/Validation.h"
#include "School/RuleRows.h"

namespace salita {
namespace {

// A row allows its request for some of ana (the owner), ben (same class), cora (another class) and tess (no guardian).
using Row = RuleRow;

// One field differs from what StudentFields gives, and the empty last argument means that nobody
// may do it.
Row CreateWith(const std::string& field, const Value& value) {
    auto student = StudentFields("odd", "ana");
    student[field] = value;
    return Commit("create with another " + field, Batch().Set("students/odd", student), "");
}

/// A leaderboard entry of ana's student that is wrong in one field.
Row EntryWith(const std::string& field, const Value& value) {
    // The same entry without the change is accepted from ana in QuizzesAndLeaderboards, so each
    // refusal there comes down to the one changed field.
    auto entry = EntryFields("a1", 300.5, 290);
    entry[field] = value;
    return Merge(EntryPath("a1"), entry, "");
}

// The string constructor repeats a single char, which is not enough for a character of several
// bytes such as an emoji.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
}

// A change below zero also stamps updatedAt: Count("c1", -1) writes two fields and Count("c1", 1)
// one. The batch is returned so that other writes can join the same commit.
Batch Count(const std::string& classroomId, int change) {
    Fields fields{{"studentCount", Increment{change}}};
    if (change < 0) fields["updatedAt"] = ServerTimestamp();
    return Batch().Update("classrooms/" + classroomId, fields);
}

class AccessRules : public OnEveryDeployment {
protected:
    /// Rows build on each other. Ana goes last, so that the others meet what she meets.
    void Check(const std::vector<Row>& rows) {
        for (int number = 0; const auto& row : rows) {
            SCOPED_TRACE(fmt::format("row {}: {}", number++, row.what));
            EXPECT_EQ(signedOut.Try(row.request), Unauthenticated);
            for (const auto& [name, visitor] : visitors) {
                const Response response = visitor.Ask(row.request);
                // Names are found as substrings of the allowed list, so no visitor's name may be
                // part of another's.
                const bool isAllowed = row.allowed.find(name) != std::string::npos;
                EXPECT_EQ(response.status.error, isAllowed ? None : Denied) << name;
                // A refusal must also carry no documents, or it would give away what it denies.
                EXPECT_TRUE(isAllowed || response.documents.empty()) << name;
            }
        }
    }

private:
    Visitor signedOut{Connect()};
    std::pair<std::string, Visitor> visitors[4] = {
        {"tess", SignedIn("tess")}, {"cora", SignedIn("cora")}, {"ben", SignedIn("ben")}, {"ana", SignedIn("ana")}};
};

// Each TEST_P below runs once for every deployment that All gives.
INSTANTIATE_TEST_SUITE_P(, AccessRules, AccessRules::All(), AccessRules::Name);

TEST_P(AccessRules, UsersCodesAndTeachers) {
    // The version in the last row is read while the table is built, before any request is sent.
    // That row writes nothing and only asks whether a1 still has this version, which ana alone may
    // learn.
    Check({
        Get("users/ana", "ana"),
        Get("users/tess", "tess"),
        List("users", ""),
        Merge("users/tess", {{"role", "parent"}}, ""),
        Delete("users/ana", ""),
        Get("classCodes/RIZAL", "ana ben cora"),
        List("classCodes", ""),
        Merge("classCodes/OLD", {{"isActive", true}}, ""),
        Get("teachers/t1", "ana ben cora"),
        List("teachers", ""),
        Delete("teachers/t1", ""),
        Get("elsewhere/x", ""),
        Get("users/ana/notes/x", ""),
        {"probe a version", CommitRequest{.readVersions = {{"students/a1", Stored(store, "students/a1").version}}},
         "ana"},
    });
}

TEST_P(AccessRules, Students) {
    // Changing the class or the teacher alone is refused, while a merge of all the fields for
    // class 2 passes. Further down, a2 is created and deleted by ana, and from then on its id is
    // refused to ben and to ana herself.
    Check({
        Get("students/a1", "ana"),
        Get("students/missing", "ana ben cora"),
        List(Query("students").Where("parentUid", "ana"), "ana"),
        List(Query("students").Where("classroomId", "c1"), ""),
        List("students", ""),
        Merge("students/a1", {{"age", 11}}, "ana"),
        Merge("students/a1", {{"parentUid", "ben"}}, ""),
        Commit("drop the parent", Batch().Set("students/a1", {{"age", 11}}), ""),
        Merge("students/a1", {{"classroomId", "c2"}}, ""),
        Merge("students/a1", {{"teacherId", "t2"}}, ""),
        Merge("students/a1", StudentFields("a1", "ana", 2), "ana"),
        CreateWith("parentUid", nullptr),
        CreateWith("classCodeUsed", "OLD"),
        CreateWith("classCodeUsed", "LUNA"),
        CreateWith("classCodeUsed", ""),
        CreateWith("teacherId", "t2"),
        Commit("create", NewStudent("a2", "ana"), "ana"),
        Delete("students/a2", "ana"),
        Commit("inherit a deleted student's documents", NewStudent("a2", "ben"), ""),
        Commit("use an id again", NewStudent("a2", "ana"), ""),
        Get("students/a2/progress/current", ""),
        Get("deletedStudents/a2", ""),
        Delete("deletedStudents/a2", ""),
    });
}

TEST_P(AccessRules, ProgressAndQuizResults) {
    // Progress may be overwritten and deleted by its owner. In the last row ben's new student
    // shares a batch with a write to ana's, and the whole commit is refused.
    Check({
        Merge("students/a1/progress/current", {{"coins", 1}}, "ana"),
        Merge("students/a1/progress/current", {{"coins", 2}}, "ana"),
        Get("students/a1/progress/current", "ana"),
        List("students/a1/progress", "ana"),
        Delete("students/a1/progress/current", "ana"),
        Merge("students/missing/progress/current", {}, ""),
        Merge("students/a1/diary/today", {}, ""),
        Commit("reach in while creating", NewStudent("b2", "ben").Set("students/a1/progress/current", {}), ""),
    });
    // Unlike progress, a result is final: after the first write neither a merge nor a full
    // replacement passes, though the owner may delete it.
    for (const std::string results : {"quizResults", "chapterQuizResults", "levelQuizResults"}) {
        const auto result = "students/a1/" + results + "/q1";
        Check({
            Merge(result, {{"score", 1}}, "ana"),
            Merge(result, {{"score", 5}}, ""),
            Commit("replace " + result, Batch().Set(result, {{"score", 5}}), ""),
            Get(result, "ana"),
            List("students/a1/" + results, "ana"),
            Delete(result, "ana"),
        });
    }
}

TEST_P(AccessRules, AClassroomsCount) {
    const auto newStudent = Batch().Set("students/a2", StudentFields("a2", "ana")).writes.front();
    // Takes the batch by value, so each row gets its own copy with the student's write added.
    const auto withNewStudent = [&](Batch batch) {
        batch.writes.push_back(newStudent);
        return batch;
    };
    // A raise passes only as exactly +1, on the student's own class, together with a new student
    // and with no other change to the classroom. Each deleted student then allows one -1: two
    // deletes, two accepted, and a third refused.
    Check({
        Get("classrooms/c1", ""),
        List("classrooms", ""),
        Delete("classrooms/c1", ""),
        Commit("+1 alone", Count("c1", 1), ""),
        Commit("+1 for an old student", Count("c1", 1).Merge("students/a1", {}), ""),
        Commit("+1 elsewhere", withNewStudent(Count("c2", 1)), ""),
        Commit("+2", withNewStudent(Count("c1", 2)), ""),
        Commit("+1 and more",
               withNewStudent(Batch().Update("classrooms/c1", {{"studentCount", Increment{1}}, {"x", 1}})), ""),
        Commit("+1 that replaces", withNewStudent(Batch().Set("classrooms/c1", {{"studentCount", Increment{1}}})), ""),
        Commit("+1", withNewStudent(Count("c1", 1)), "ana"),
        Commit("-1 too early", Count("c1", -1), ""),
        Delete("students/a1", "ana"),
        Delete("students/a2", "ana"),
        Commit("-1 elsewhere", Count("c2", -1), ""),
        Commit("-2", Count("c1", -2), ""),
        Commit("-1 for the first", Count("c1", -1), "ana"),
        Commit("-1 for the second", Count("c1", -1), "ana"),
        Commit("-1 once too often", Count("c1", -1), ""),
    });
    // The class starts with two students, has three with a2, and keeps one after ana's two have
    // left.
    EXPECT_EQ(Stored(store, "classrooms/c1").Int("studentCount"), 1);
}

TEST_P(AccessRules, QuizzesAndLeaderboards) {
    // Times are judged by chapter: 59.9 is refused for chapter 1, while 30 passes for chapter 4.
    // Once the full entry exists, its owner may merge just a new latest time with the server's
    // timestamp, but may not delete it.
    Check({
        Get("classrooms/c1/quizzes/q1", "ana ben"),
        List("classrooms/c1/quizzes", "ana ben"),
        List("classrooms/c2/quizzes", "cora"),
        List("classrooms/c1/quizzes/q1/questions", "ana ben"),
        List("classrooms/c1/chapterQuizzes", "ana ben"),
        Get("classrooms/c1/chapterQuizzes/q1/questions/1", "ana ben"),
        Merge("classrooms/c1/quizzes/q1", {{"isActive", false}}, ""),
        Merge("classrooms/c1/chapterQuizzes/q1/questions/1", {{"correctAnswer", "A"}}, ""),
        List("classrooms/c1/reports", ""),
        Merge(EntryPath("a1"), {{"bestTimeSeconds", 300}}, ""),
        Merge(EntryPath("a1"), {{"studentId", "a1"}}, ""),
        EntryWith("studentId", "b1"),
        EntryWith("studentName", "Ben Cruz"),
        EntryWith("studentName", nullptr),
        EntryWith("classroomId", "c2"),
        EntryWith("latestTimeSeconds", -5),
        EntryWith("bestTimeSeconds", -5),
        EntryWith("bestTimeSeconds", 0),
        EntryWith("bestTimeSeconds", "fast"),
        EntryWith("bestTimeSeconds", 1e-9),
        EntryWith("bestTimeSeconds", 59.9),  // quicker than chapter 1 can be run
        EntryWith("bestTimeSeconds", 300.75),
        EntryWith("latestTimeSeconds", 1e300),
        EntryWith("avatarType", "Kapre"),
        EntryWith("avatarType", std::string(120'000, 'x')),
        EntryWith("chapterNumber", -7),
        EntryWith("sectionName", std::string(300, 'x')),
        EntryWith("teacherId", 7),
        EntryWith("updatedAt", Timestamp{0}),
        EntryWith("badge", "gold"),
        Merge(EntryPath("a1", "c1", "chapter_9999"), EntryFields("a1", 300.5, 290), ""),
        Merge(EntryPath("a1", "c1", "chapter_4"), EntryFields("a1", 30, 30), "ana"),
        Merge(EntryPath("a1"), EntryFields("a1", 300.5, 290), "ana"),
        Merge(EntryPath("a1"), {{"latestTimeSeconds", 310}, {"updatedAt", ServerTimestamp()}}, "ana"),
        Merge(EntryPath("a1"), {{"latestTimeSeconds", -5}}, ""),
        Merge(EntryPath("b1"), EntryFields("b1", 300.5, 290), "ben"),
        Merge(EntryPath("a1", "c2"), EntryFields("a1", 300.5, 290, "c2"), ""),
        Merge("classrooms/c1/chapterLeaderboards/a1", {{"studentId", "a1"}}, ""),
        Delete(EntryPath("a1"), ""),
        Get(EntryPath("a1"), "ana ben"),
        List("classrooms/c1/chapterLeaderboards/chapter_1/entries", "ana ben"),
        Get("classrooms/c1/chapterLeaderboards/chapter_1", "ana ben"),
        List("classrooms/c1/chapterLeaderboards", "ana ben"),
        List("classrooms/c2/chapterLeaderboards", "cora"),
    });
}

TEST_P(AccessRules, ABoardShowsEachStudentOnceUnderTheirOwnName) {
    const auto rename = [](const std::string& student, const Value& name) {
        return Merge("students/" + student, {{"studentName", name}}, "");
    };
    // Works on a copy of the row and fills in who may do it, since rename and create make rows
    // that are refused to all.
    const auto allowed = [](Row row, const char* who) {
        row.allowed = who;
        return row;
    };
    const auto create = [](const std::string& student, const Value& name, const std::string& parentUid = "ana") {
        Batch batch = NewStudent(student, parentUid);
        // Relies on the student itself being the first write of NewStudent's batch.
        batch.writes.front().fields["studentName"] = name;
        return Commit("create " + student, batch, "");
    };
    // A name is refused while another student of the class has it. Once b1 has become Ana Cruz, a1
    // cannot take that name, and b1's old one is free for a2. The length limit is inclusive: a
    // name of exactly LongestStudentName passes and one character more does not.
    Check({
        Merge(EntryPath("b1"), EntryFields("b1", 300.5, 290), "ben"),
        rename("a1", StudentName("b1")),
        create("a2", StudentName("b1")),
        rename("a1", ""),
        rename("a1", " Ana"),
        rename("a1", "Ana\nCruz"),
        rename("a1", std::string(120'000, 'x')),
        rename("a1", std::string(LongestStudentName + 1, 'x')),
        allowed(rename("a1", std::string(LongestStudentName, 'x')), "ana"),
        allowed(rename("b1", "Ana Cruz"), "ben"),
        rename("a1", "Ana Cruz"),
        allowed(create("a2", StudentName("b1")), "ana"),
    });
    // Nobody wrote this row after the rename, so the new name must have reached it from the
    // student.
    EXPECT_EQ(Stored(store, EntryPath("b1")).Text("studentName"), "Ana Cruz");
}

TEST_P(AccessRules, NoFamilyWritesTheBoardPastWhatItsQueryCanAnswer) {
    const auto ben = SignedIn("ben");
    for (int i = 2; i <= 10; ++i) {
        const auto id = fmt::format("b{}", i);
        // As long as a document allows, or as long as a name may be and the widest that a character can be.
        for (const std::string& name : {std::string(120'000, 'x') + id, Repeated("😀", LongestStudentName - 3) + id}) {
            // Three characters are left for the id, as "b10" needs; without the id the names would
            // be equal and refused for that reason.
            Batch student = NewStudent(id, "ben");
            student.writes.front().fields["studentName"] = name;
            Fields row = EntryFields(id, 300.5, 290 - i);
            row["studentName"] = name;
            row["sectionName"] = std::string(256, 'x');
            // Refusals are expected here and not checked one by one; the number of rows at the end
            // tells how many got through.
            if (ben.Commit(student) == None) ben.Commit(Batch().Merge(EntryPath(id), row));
        }
    }
    const auto board =
        Query("classrooms/c1/chapterLeaderboards/chapter_1/entries").OrderBy("bestTimeSeconds").Limit(100);
    const Response answer = SignedIn("ana").Ask(board);
    EXPECT_EQ(answer.status.error, None) << answer.status.message;
    // A guardian may have eight students in a class and ben starts with b1, so b2 to b8 get in and
    // b9 and b10 do not. No row was written for b1, which leaves seven.
    EXPECT_EQ(answer.documents.size(), 7u);
}

TEST_P(AccessRules, AGuardianHasAtMostEightStudentsInAClass) {
    // Holds seven new students, a2 to a8, which make eight together with a1.
    Batch eight;
    for (int i = 2; i <= 8; ++i) {
        for (const auto& write : NewStudent(fmt::format("a{}", i), "ana").writes) {
            if (write.path.starts_with("students/")) eight.writes.push_back(write);
        }
    }
    // The first row adds a9 to a copy of the batch, so nine would arrive at once and none may.
    // Later a9 lives in class 2, and can move to class 1 only after a8 has left a place.
    Check({
        Commit("a ninth at once", Batch(eight).Set("students/a9", StudentFields("a9", "ana")), ""),
        Commit("seven more", eight, "ana"),
        Commit("a ninth", NewStudent("a9", "ana"), ""),
        Commit("a ninth in another class", NewStudent("a9", "ana", 2), "ana"),
        Merge("students/a9", StudentFields("a9", "ana", 1), ""),
        Delete("students/a8", "ana"),
        Merge("students/a9", StudentFields("a9", "ana", 1), "ana"),
    });
}

TEST_P(AccessRules, AClassCountsItsStudentsAsTheyAreAndLosesTheRowsOfThoseWhoLeave) {
    const auto counts = [&] {
        return std::pair{Stored(store, "classrooms/c1").Int("studentCount"),
                         Stored(store, "classrooms/c2").Int("studentCount")};
    };
    const auto ana = SignedIn("ana");
    ASSERT_EQ(ana.Commit(Batch().Merge(EntryPath("a1"), EntryFields("a1", 300.5, 290))), None);

    ASSERT_EQ(ana.Commit(Batch().Set("students/a2", StudentFields("a2", "ana"))), None);  // without the +1
    EXPECT_EQ(counts(), std::pair(3, 1));
    ASSERT_EQ(ana.Commit(Batch().Delete("students/a2")), None);
    // The delete has already lowered the count, as a3 shows below, so this accepted -1 must not
    // lower it again: 3 becomes 2, not 1.
    ASSERT_EQ(ana.Commit(Count("c1", -1)), None);
    EXPECT_EQ(counts(), std::pair(2, 1));

    // Moving a1 takes one from c1, adds one to c2 and removes the row on the old class's board,
    // all from this one merge.
    ASSERT_EQ(ana.Commit(Batch().Merge("students/a1", StudentFields("a1", "ana", 2))), None);
    EXPECT_EQ(counts(), std::pair(1, 2));
    EXPECT_FALSE(Stored(store, EntryPath("a1")).Exists());

    ASSERT_EQ(ana.Commit(NewStudent("a3", "ana")), None);
    ASSERT_EQ(ana.Commit(Batch().Merge(EntryPath("a3"), EntryFields("a3", 300.5, 290))), None);
    EXPECT_EQ(counts(), std::pair(2, 2));
    // No -1 is sent this time; the count and the board row must follow from the delete alone.
    ASSERT_EQ(ana.Commit(Batch().Delete("students/a3")), None);
    EXPECT_EQ(counts(), std::pair(1, 2));
    EXPECT_FALSE(Stored(store, EntryPath("a3")).Exists());
}

}  // namespace
}  // namespace salita
