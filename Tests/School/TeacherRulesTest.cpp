/*
 * Checks who may read and write what once teachers have accounts, and how such accounts are made.
 * The rules are written as rows of one request and the names it is allowed for; each row is put to
 * a signed-out visitor and then to each signed-in one, and anyone not named must be denied. Rows
 * of one test share a store and run in order, so a later row may depend on what an earlier one
 * wrote. The account tests call the administrator's function directly and then run the command as
 * a separate program.
 */
#include "Admin/Teachers.h"
#include "Cloud/Model/Validation.h"
#include "School/RuleRows.h"

namespace salita {
namespace {

// A row allows its request for some of luz (teacher of c1), jose (teacher of c2), ana (guardian in c1) and tess (no
// teacherId).
using Row = RuleRow;

// Valid as it stands, which the row that lets luz store it confirms. The refusals built on it
// therefore come from the one field that was changed.
Fields Question(const std::string& right = "B") {
    return {{"questionNumber", 1},
            {"questionText", "Which word means \"bridge\"?"},
            {"choices", Fields{{"A", "hagdan"}, {"B", "tulay"}, {"C", "ibon"}, {"D", "susi"}}},
            {"correctAnswer", right}};
}

/// A question that the game could not run, for being wrong in one field.
Row QuestionWith(const std::string& field, const Value& value) {
    auto question = Question();
    question[field] = value;
    return Set("classrooms/c1/quizzes/q2/questions/odd", question, "");
}

// Active from the start, and with the two ids left to the caller, because the rules compare both
// with the teacher who asks.
Fields Code(const std::string& teacherId, const std::string& classroomId) {
    return {{"isActive", true}, {"teacherId", teacherId}, {"classroomId", classroomId}, {"sectionName", "Rizal"}};
}

/// The small school, whose two classrooms each have a teacher with an account.
class TeacherRules : public OnEveryDeployment {
protected:
    TeacherRules() {
        auto teachers = ImportFile::Parse(R"({"documents": {
            "users/luz": {"role": "teacher", "teacherId": "t1"},
            "users/jose": {"role": "teacher", "teacherId": "t2"},
            "classrooms/c1": {"sectionName": "Rizal", "teacherId": "t1", "studentCount": 2},
            "classrooms/c2": {"sectionName": "Luna", "teacherId": "t2", "studentCount": 1}
        }})");
        // Borrowing the hash of an existing account gives luz and jose the same password as tess,
        // so one way of signing in works for all of them.
        const auto tess = SmallSchool().accounts.front();
        teachers.accounts = {{"luz", "luz@example.org", tess.passwordHash},
                             {"jose", "jose@example.org", tess.passwordHash}};
        Import(store, teachers);
        // Rows are tried in this order. With luz last, a write or deletion of hers happens after
        // the others have asked for the same thing.
        for (const char* name : {"tess", "jose", "ana", "luz"}) visitors.emplace_back(name, SignedIn(name));
    }

    void Check(const std::vector<Row>& rows) {
        for (int number = 0; const auto& row : rows) {
            SCOPED_TRACE(fmt::format("row {}: {}", number++, row.what));
            // Asked first and for each row, whatever the row allows: without a sign-in the answer
            // is Unauthenticated, not Denied.
            EXPECT_EQ(signedOut.Try(row.request), Unauthenticated);
            for (const auto& [name, visitor] : visitors) {
                const Response response = visitor.Ask(row.request);
                // A plain search in the text, which works because none of the four names is
                // contained in another. A new visitor's name has to keep to that.
                const bool isAllowed = row.allowed.find(name) != std::string::npos;
                // The exact error counts. A denied request for "classrooms/missing" must say
                // Denied and not that the document is missing, which would tell a stranger what
                // exists.
                EXPECT_EQ(response.status.error, isAllowed ? None : Denied) << name << ": " << response.status.message;
                // A refusal that still carried documents would give away what it claims to
                // withhold.
                EXPECT_TRUE(isAllowed || response.documents.empty()) << name;
            }
        }
    }

private:
    Visitor signedOut{Connect()};
    // A vector of pairs and not a map, as a map would sort the names and lose the order chosen in
    // the constructor.
    std::vector<std::pair<std::string, Visitor>> visitors;
};

INSTANTIATE_TEST_SUITE_P(, TeacherRules, TeacherRules::All(), TeacherRules::Name);

// Lists are allowed only when the query itself narrows them to what the visitor may see: luz may
// list classrooms with her own teacherId but not all of them, though some of those are hers.
// Guardians keep the writing of their children's results, which teachers may only read.
TEST_P(TeacherRules, ATeacherReachesOnlyTheirOwnClassroomsAndItsStudents) {
    Check({
        Get("users/luz", "luz"),
        Merge("users/luz", {{"teacherId", "t2"}}, ""),
        Get("teachers/t1", "luz ana"),
        Get("teachers/t2", "jose ana"),
        Merge("teachers/t1", {{"fullName", "Luz R."}}, ""),
        Get("classrooms/c1", "luz"),
        Get("classrooms/missing", ""),
        List(Query("classrooms").Where("teacherId", "t1"), "luz"),
        List("classrooms", ""),
        Get("students/a1", "luz ana"),
        Get("students/d1", "jose"),
        List(Query("students").Where("classroomId", "c1"), "luz"),
        List(Query("students").Where("classroomId", "c2").Where("parentUid", "cora"), "jose"),
        List(Query("students").Where("parentUid", "ana"), "ana"),
        List("students", ""),
        Merge("students/a1", {{"age", 12}}, "ana"),
        Delete("students/b1", ""),
        Get("students/a1/progress/current", "luz ana"),
        List("students/a1/quizResults", "luz ana"),
        List("students/d1/chapterQuizResults", "jose"),
        Get("students/a1/levelQuizResults/q1", "luz ana"),
        Merge("students/a1/quizResults/q9", {{"score", 5}}, "ana"),
        Merge("students/d1/progress/current", {{"coins", 99}}, ""),
        List("classrooms/c1/chapterLeaderboards/chapter_1/entries", "luz ana"),
        List("classrooms/c2/chapterLeaderboards/chapter_1/entries", "jose"),
        Merge(EntryPath("a1"), EntryFields("a1", 300.5, 290), "ana"),
        Delete(EntryPath("a1"), ""),
    });
}

// A new classroom must name the teacher's own id and start with no students, and its count cannot
// be changed by hand, not even by an increment of 1. Of the codes, "K7MW4QXP" with eight
// characters passes and "K7MW4QX" with seven does not; "P3RT9ZZW" has the right form but names a
// classroom that is not luz's.
TEST_P(TeacherRules, ATeacherMakesClassroomsAndHardCodesThatStayTheirs) {
    Check({
        Set("classrooms/c3", {{"sectionName", "Bonifacio"}, {"teacherId", "t1"}, {"studentCount", 0}}, "luz"),
        Set("classrooms/c4", {{"sectionName", "Bonifacio"}, {"teacherId", "t3"}, {"studentCount", 0}}, ""),
        Set("classrooms/c5", {{"sectionName", "Bonifacio"}, {"teacherId", "t1"}, {"studentCount", 30}}, ""),
        Set("classrooms/c6", {{"sectionName", " "}, {"teacherId", "t1"}, {"studentCount", 0}}, ""),
        Merge("classrooms/c1", {{"sectionName", "Rizal 5"}}, "luz"),
        Merge("classrooms/c1", {{"studentCount", 40}}, ""),
        Commit("count +1", Batch().Update("classrooms/c1", {{"studentCount", Increment{1}}}), ""),
        Merge("classrooms/c2", {{"teacherId", "t1"}}, ""),
        Delete("classrooms/c1", ""),
        Set("classCodes/K7MW4QXP", Code("t1", "c1"), "luz"),
        Set("classCodes/K7MW4QX", Code("t1", "c1"), ""),
        Set("classCodes/k7mw4qxpz", Code("t1", "c1"), ""),
        Set("classCodes/P3RT9ZZW", Code("t1", "c2"), ""),
        Set("classCodes/LUNA", Code("t1", "c1"), ""),
        Set("classCodes/M4NQ8TTX", Code("t2", "c2"), "jose"),
        Get("classCodes/K7MW4QXP", "luz ana"),
        Get("classCodes/LUNA", "jose ana"),
        List(Query("classCodes").Where("teacherId", "t1").Where("classroomId", "c1"), "luz"),
        List("classCodes", ""),
        Merge("classCodes/RIZAL", {{"isActive", false}}, "luz"),
        Merge("classCodes/RIZAL", {{"isActive", true}}, "luz"),
        Merge("classCodes/RIZAL", {{"classroomId", "c2"}}, ""),
        Delete("classCodes/RIZAL", ""),
    });
    EXPECT_EQ(Stored(store, "classrooms/c3").Int("studentCount"), 0);
    // The rows turned this code off and on again, so the second write must be the one that stands.
    EXPECT_TRUE(Stored(store, "classCodes/RIZAL").Flag("isActive"));
}

// The first rows store a quiz and its question, later rows read them, and the last ones delete
// them, the question before its quiz. Numbers have an upper end, as chapter quiz 4 passes and 5
// does not. Types count too: the number 3 written as the text "3" is refused.
TEST_P(TeacherRules, OnlyTheClassroomsTeacherWritesItsQuizzesAndOnlyAsTheGameCanRunThem) {
    Check({
        Set("classrooms/c1/quizzes/q2", {{"quizNumber", 2}, {"quizTitle", "Birds"}, {"isActive", true}}, "luz"),
        Set("classrooms/c1/quizzes/q2/questions/q1", Question(), "luz"),
        Set("classrooms/c2/quizzes/q2", {{"quizNumber", 2}, {"quizTitle", "Birds"}}, "jose"),
        Set("classrooms/c1/chapterQuizzes/q4", {{"quizNumber", 4}, {"quizTitle", "The end"}}, "luz"),
        Set("classrooms/c1/chapterQuizzes/q5", {{"quizNumber", 5}, {"quizTitle", "Too far"}}, ""),
        Set("classrooms/c1/quizzes/q21", {{"quizNumber", 21}, {"quizTitle", "Too far"}}, ""),
        Set("classrooms/c1/quizzes/q3", {{"quizNumber", "3"}, {"quizTitle", "Text"}}, ""),
        Set("classrooms/c1/quizzes/q3", {{"quizNumber", 3}}, ""),
        QuestionWith("correctAnswer", "b"),
        QuestionWith("correctAnswer", "E"),
        QuestionWith("correctAnswer", nullptr),
        QuestionWith("questionText", ""),
        QuestionWith("questionNumber", 0),
        QuestionWith("choices", Fields{{"A", "hagdan"}, {"B", "tulay"}, {"C", "ibon"}}),
        QuestionWith("choices", Fields{{"A", "hagdan"}, {"B", "tulay"}, {"C", "ibon"}, {"D", ""}}),
        QuestionWith("choices", "hagdan, tulay, ibon, susi"),
        Set("classrooms/c1/quizzes/q2/notes/n1", {{"text", "hi"}}, ""),
        Get("classrooms/c1/quizzes/q2/questions/q1", "luz ana"),
        List("classrooms/c1/quizzes", "luz ana"),
        List("classrooms/c2/quizzes", "jose"),
        Merge("classrooms/c1/quizzes/q1", {{"isActive", false}}, ""),
        Delete("classrooms/c1/quizzes/q2/questions/q1", "luz"),
        Delete("classrooms/c1/quizzes/q2", "luz"),
    });
}

TEST(TeacherAccounts, TheAdministratorMakesOneThatSignsInAsTheTeacherItNames) {
    TestSchool school;
    // The leading space is part of the test: the sign-in further down uses the address without it.
    const auto id = AddTeacher(school.store, {" luz@example.org", "mangga at bagoong", "Luz Reyes", "t1"});
    EXPECT_EQ(id, "t1");
    // With no teacher id given, the function chooses one and returns it, and the name is stored
    // without its outer spaces.
    const auto other = AddTeacher(school.store, {"nora@example.org", "mangga at bagoong", " Nora Santos ", ""});
    EXPECT_EQ(Stored(school.store, "teachers/" + other).Text("fullName"), "Nora Santos");
    EXPECT_EQ(Stored(school.store, "teachers/t1").Text("fullName"), "Luz Reyes");

    School service(school.store);
    // The request is handled in this process without a server, so only the account is being
    // tested.
    const auto signIn = service.Handle({SignInRequest{"luz@example.org", "mangga at bagoong"}});
    ASSERT_TRUE(signIn.status.Ok()) << signIn.status.message;
    const Document user = Stored(school.store, "users/" + signIn.user.uid);
    EXPECT_EQ(user.Text("role"), "teacher");
    EXPECT_EQ(user.Text("teacherId"), "t1");

    // One fault each: an address already taken, one without an @, a password that is too short, a
    // blank name and an id with a slash, which would change the path of the teacher's document.
    for (const TeacherAccount& wrong : std::vector<TeacherAccount>{
             {"luz@example.org", "mangga at bagoong", "Luz Reyes", ""},
             {"luz", "mangga at bagoong", "Luz Reyes", ""},
             {"lino@example.org", "short", "Lino Cruz", ""},
             {"lino@example.org", "mangga at bagoong", " ", ""},
             {"lino@example.org", "mangga at bagoong", "Lino Cruz", "a/b"},
         }) {
        EXPECT_THROW(AddTeacher(school.store, wrong), BadInput) << wrong.email << " " << wrong.teacherId;
    }
    // The whole store is searched, so a refused call that had already written its account, user or
    // teacher would be found.
    EXPECT_EQ(Everything(school.store).find("lino@"), std::string::npos);
}

TEST(TeacherAccounts, TheCommandReadsThePasswordAndSaysWhichTeacherTheAccountIs) {
    TestSchool school;
    // The password goes in through standard input and not as an argument, where other users of the
    // machine could see it in the list of processes. Output and errors are joined, so the exact
    // comparison below also proves that success prints nothing else.
    const auto run = [&](const std::string& email) {
        ChildProcess program({SCHOOL_PROGRAM, "add-teacher", email, "--name", "Luz Reyes", "--teacher", "t1",
                              "--database", school.database.Address()},
                             {.input = "mangga at bagoong\n"});
        const int status = program.Wait();
        return std::pair{status, program.Output() + program.Errors()};
    };
    EXPECT_EQ(run("luz@example.org"), std::pair(0, std::string("luz@example.org can sign in to the school's website "
                                                               "as the teacher teachers/t1.\n")));
    // The same command again must fail on the taken address, and the sign-in after it shows that
    // the failure left the first account usable.
    const auto [status, said] = run("luz@example.org");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(said, HasSubstr("luz@example.org already has an account."));
    EXPECT_EQ(School(school.store).Handle({SignInRequest{"luz@example.org", "mangga at bagoong"}}).status.error, None);
}

}  // namespace
}  // namespace salita
