#include <fstream>

#include "Cloud/Model/Json.h"
#include "Embedded/EmbeddedSchool.h"
#include "School/SchoolTest.h"

namespace salita {
namespace {

/// Runs the real program on the small school.
class AdminCommands : public testing::Test, protected TestSchool {
protected:
    int Run(std::vector<std::string> arguments, const std::string& input = "") {
        arguments.insert(arguments.begin(), SCHOOL_PROGRAM);
        arguments.insert(arguments.end(), {"--database", address});
        ChildProcess program(arguments, {.input = input});
        const int status = program.Wait();
        output = program.Output();
        errors = program.Errors();
        return status;
    }

    int ImportText(const std::string& json) { return Run({"import", "/dev/stdin"}, json); }

    void ExpectRefusal(int status, const std::string& complaint) {
        EXPECT_TRUE(status == 1 || status == 2) << status;
        EXPECT_THAT(errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_THAT(errors, Not(HasSubstr("hunter2")));
    }

    School school{store};
    std::string address = database.Address();
    std::string output, errors;
};

TEST_F(AdminCommands, ExportGivesBackWhatWasImportedAtAndUnderAPath) {
    const auto documents = JsonValue::parse(R"({
        "notes/n": {"int": 3, "double": 3.0, "text": "ñ\n", "none": null, "list": [true, {"a": []}], "no": false,
                    "most": 9223372036854775807, "least": -9223372036854775808, "past double": 9007199254740993,
                    "at": {"$timestamp": "2024-02-29T08:00:00Z"}, "soon": {"$timestamp": "2026-01-31T23:59:59.000250Z"}},
        "notes/n/under/u": {}})");
    JsonValue file{{"documents", documents}};
    for (const char* neighbour : {"notes/n2", "notes/n-/under/u", "notes/n2/under/u"}) {
        file["documents"][neighbour] = JsonValue::object();
    }
    for (int i = 0; i < 450; ++i) file["documents"]["notes2/" + std::to_string(i)] = JsonValue::object();
    ASSERT_EQ(ImportText(file.dump()), 0) << errors;

    ASSERT_EQ(Run({"export", "notes/n"}), 0);
    EXPECT_EQ(JsonValue::parse(output).dump(), (JsonValue{{"documents", documents}}.dump()));
    ASSERT_EQ(Run({"export", "notes2"}), 0);
    EXPECT_EQ(JsonValue::parse(output)["documents"].size(), 450);
    ASSERT_EQ(Run({"export"}), 0);
    EXPECT_THAT(output, Not(HasSubstr("argon2")));
}

TEST_F(AdminCommands, ASchoolMovesToPostgresWithItsAccounts) {
    ASSERT_EQ(ImportText(R"({"accounts": [{"uid": "g", "email": "G@example.org", "password": "hunter2 hunter2"}]})"),
              0);
    ASSERT_EQ(Run({"export", "--accounts"}), 0);
    const auto backup = output;

    const TestDatabase postgres(Engine::Postgres);
    address = postgres.Address();
    ASSERT_EQ(ImportText(backup), 0) << errors;
    Store moved(postgres.Connector());
    EXPECT_EQ(Everything(moved), backup);
    EXPECT_EQ(School(moved).Handle({SignInRequest{"g@example.org", "hunter2 hunter2"}}).user.uid, "g");
}

TEST_F(AdminCommands, ANewDatabaseHoldsOnlyWhatWasImported) {
    const TemporaryFolder folder;
    address = folder.Path() / "new.db";
    ASSERT_EQ(ImportText(R"({"documents": {"notes/n": {"n": 1}}})"), 0) << errors;
    ASSERT_EQ(Run({"export", "--accounts"}), 0);
    EXPECT_EQ(JsonValue::parse(output), JsonValue::parse(R"({"accounts": [], "documents": {"notes/n": {"n": 1}}})"));
}

TEST_F(AdminCommands, ABadImportChangesNothingAndSaysWhichEntryIsWrong) {
    const auto withDocument = [](const std::string& entry) {
        return R"({"documents": {"good/one": {}, )" + entry + "}}";
    };
    const auto withAccount = [](const std::string& entry) {
        return R"({"documents": {"good/one": {}}, "accounts": [{"uid": "ben", "email": "g@x.org", "password": "p"}, )" +
               entry + "]}";
    };
    const std::pair<std::string, std::string> files[] = {
        {"", "not JSON"},
        {"{\n\"password\": \"hunter2\n}", "line 2"},
        {"[]", "not a JSON object"},
        {R"({"document": {}})", "\"document\""},
        {withDocument(R"("a/b": {"deep": )" + std::string(100'000, '[')), "nested too deeply"},
        {withDocument(R"("teachers": {})"), "\"teachers\": The path names no document"},
        {withDocument(R"("a//b/c": {})"), "a//b/c"},
        {withDocument(R"("a/b": 5)"), "a/b"},
        {withDocument(R"("a/b": {"at": {"$timestamp": "2026-02-30T08:00:00Z"}})"), "\"a/b\": A timestamp"},
        {withDocument(R"("a/b": {"n": {"$increment": 1}})"), "a/b"},
        {withAccount(R"({"uid": "h", "email": "h@x.org"})"), "account 2 (h@x.org): It needs"},
        {withAccount(R"({"uid": "h", "email": "h@x.org", "passwordHash": "hunter2"})"), "not an Argon2id hash"},
        {withAccount(R"({"uid": "h", "email": " G@x.org", "password": "hunter2"})"), "address is used twice"},
        {withAccount(R"({"uid": "ben", "email": "h@x.org", "password": "hunter2"})"), "uid is used twice"},
        {withAccount(R"({"uid": "h", "email": "ana@example.org", "password": "hunter2"})"), "stored account \"ana\""},
        {withAccount("7"), "account 2"},
    };
    const auto before = Everything(store);
    for (const auto& [file, complaint] : files) ExpectRefusal(ImportText(file), complaint);
    EXPECT_EQ(Everything(store), before);
}

TEST_F(AdminCommands, ANewPasswordReplacesTheOldAndEndsItsSessionsAndNeitherIsKeptInTheClear) {
    const Visitor ana(InProcess(school), "ana");
    ExpectRefusal(Run({"set-password", "ana@example.org"}, "hunter2\n"), "at least 8");
    ExpectRefusal(Run({"set-password", "nobody@example.org"}, "hunter2 hunter2\n"), "nobody@example.org");
    EXPECT_EQ(ana.Try(GetRequest{"users/ana"}), None);

    ASSERT_EQ(Run({"set-password", "Ana@example.org"}, "hunter2 hunter2\r\n"), 0);
    EXPECT_EQ(ana.Try(GetRequest{"users/ana"}), Unauthenticated);
    EXPECT_EQ(ana.Try(SignInRequest{"ana@example.org", TestPassword}), Unauthenticated);
    const auto token = ana.Ask(SignInRequest{"ana@example.org", "hunter2 hunter2"}).token;
    ASSERT_NE(token, "");

    const auto onDisk = ReadWholeFile(address + "-wal") + ReadWholeFile(address);
    EXPECT_EQ(onDisk.find("hunter2"), onDisk.npos);
    EXPECT_EQ(onDisk.find(token), onDisk.npos);
}

TEST_F(AdminCommands, ARowOfABoardIsRemovedAloneAndOnlyWhereThereIsOne) {
    Import(store, ImportFile::Parse(R"({"documents": {
        "classrooms/c1/chapterLeaderboards/chapter_1/entries/x": {"studentName": "Forged", "bestTimeSeconds": 0.001},
        "classrooms/c1/chapterLeaderboards/chapter_1/entries/x/notes/n": {},
        "classrooms/c1/chapterLeaderboards/chapter_1/entries/y": {"studentName": "Lito", "bestTimeSeconds": 90}
    }})"));
    const std::string row = "classrooms/c1/chapterLeaderboards/chapter_1/entries/x";
    EXPECT_EQ(Run({"remove", row}), 0) << errors;
    EXPECT_EQ(output, "Removed " + row + ".\n");
    EXPECT_FALSE(Stored(store, row).Exists());
    EXPECT_TRUE(Stored(store, row + "/notes/n").Exists());
    EXPECT_TRUE(Stored(store, "classrooms/c1/chapterLeaderboards/chapter_1/entries/y").Exists());

    ExpectRefusal(Run({"remove", row}), "there is no document at " + row);
    ExpectRefusal(Run({"remove", "classrooms/c1/chapterLeaderboards"}), "names no document");
}

TEST_F(AdminCommands, AnUnusableDatabaseOrFlagGetsOneClearLine) {
    ExpectRefusal(Run({"frobnicate"}), "--help");
    ExpectRefusal(Run({"export", "a//b"}), "a//b");
    ExpectRefusal(Run({"serve", "--listen", "localhost:99999"}), "HOST:PORT");
    ExpectRefusal(Run({"serve", "--listen", "127.0.0.1:0", "--certificate", address, "--key", address}), "PEM");

    database.Connector()()->Run("UPDATE school_version SET version = 99");
    ExpectRefusal(Run({"export"}), "another version");
    address += ".other";
    ExpectRefusal(Run({"export"}), "there is no database");
    std::ofstream(address) << std::string(5000, 'x');
    ExpectRefusal(Run({"export"}), "not a database");
    address = "postgresql://salita:hunter2@[";
    ExpectRefusal(Run({"export"}), "must read like");
    address = "postgresql://salita:hunter2@127.0.0.1:1/school";
    ExpectRefusal(Run({"export"}), "PostgreSQL");
}

TEST(EmbeddedSchool, ANewOneIsTheDemoSchoolUntilItsPasswordIsChanged) {
    const TemporaryFolder temporary;
    const auto data = temporary.Path() / "data";
    Visitor guardian(OpenEmbeddedSchool(data));
    EXPECT_FALSE(std::filesystem::exists(data));

    const auto demo = guardian.transport->FindDemoAccount().value();
    const Response signIn = guardian.Ask(SignInRequest{demo.email, demo.password});
    guardian.token = signIn.token;
    const auto students = guardian.Ask(Query("students").Where("parentUid", signIn.user.uid)).documents;
    ASSERT_EQ(students.size(), 2);
    Fields third = students[0].fields;
    third["studentName"] = "Ligaya Cruz";
    EXPECT_EQ(guardian.Commit(Batch().Set("students/third", third)), None);

    const auto classroom = "classrooms/" + students[0].Text("classroomId");
    for (const char* kind : {"/quizzes", "/chapterQuizzes"}) {
        const auto quizzes = guardian.Ask(Query(classroom + kind)).documents;
        EXPECT_EQ(quizzes.size(), 4);
        for (const auto& quiz : quizzes) {
            const auto questions = guardian.Ask(Query(quiz.path + "/questions")).documents;
            EXPECT_FALSE(questions.empty()) << quiz.path;
            for (const auto& question : questions) {
                EXPECT_TRUE(question["choices"].If<Fields>()->contains(question.Text("correctAnswer")))
                    << question.path;
            }
        }
    }

    SetPassword(*OpenEmbeddedStore(data), demo.email, "our own password");
    EXPECT_FALSE(OpenEmbeddedSchool(data)->FindDemoAccount());
}

TEST(EmbeddedSchool, ADamagedFileIsReportedAndLeftAlone) {
    const TemporaryFolder data;
    const std::string garbage(5000, 'x');
    std::ofstream(data.Path() / "school.db") << garbage;
    EXPECT_EQ(Visitor(OpenEmbeddedSchool(data.Path())).Try(CheckRequest()), Unavailable);
    EXPECT_EQ(ReadWholeFile(data.Path() / "school.db"), garbage);
}

TEST(Store, AWriteThatFailsTakesNoneOfItsGroupWithIt) {
    TestSchool school;
    AllAtOnce(16, [&](int i) {
        const auto write = [&](Tables& tables) {
            const Document counter = tables.documents.Get("counters/c");
            tables.documents.Put(counter, {{"count", counter.Int("count") + 1}});
            if (i % 2) throw BadInput("odd");
        };
        for (int round = 0; round < 10; ++round) {
            if (i % 2) {
                EXPECT_THROW(school.store.Write(write), BadInput);
            } else {
                school.store.Write(write);
            }
        }
    });
    EXPECT_EQ(Stored(school.store, "counters/c").Int("count"), 80);
}

}  // namespace
}  // namespace salita
