/*
 * Checks what clients may rely on from a school, whichever engine stores it and however it is
 * reached. The SchoolContract tests run once per deployment, through visitors whose requests are
 * answered with a status, documents or a token. The later suites build their own setting instead:
 * two servers on one database, a database that stops or refuses writes, tables of an older layout,
 * or a clock that the test moves by hand. Many tests fill a limit exactly, then show that the next
 * request is refused and that other accounts are not affected.
 */
#include <cmath>

#include "Postgres/Postgres.h"
#include "School/SchoolTest.h"

namespace salita {
namespace {

const std::string Progress = "students/a1/progress";
const std::string Current = Progress + "/current";
const std::string Runs = Progress + "/runs";  // of the transaction that submits a time

// Keeps the order of the answer, so callers can check sorting as well as matching. A refused query
// is reported here and yields an empty list.
std::vector<std::string> Ids(const Visitor& visitor, const Query& query) {
    const Response response = visitor.Ask(query);
    EXPECT_EQ(response.status.message, "");
    std::vector<std::string> ids;
    for (const auto& document : response.documents) ids.push_back(document.Id());
    return ids;
}

/// Lets clients race for ana's student: each adds ten coins, one by one, and submits ten times the
/// way the game does. Expects no coin to be lost, and the lowest time to stay.
void ExpectFairRace(Store& store, int clientCount, const std::function<std::unique_ptr<Transport>(int)>& connect) {
    const auto expectOk = [](const CloudStatus& status) { EXPECT_EQ(status.message, ""); };
    std::vector<std::unique_ptr<CloudClient>> clients;
    for (int i = 0; i < clientCount; ++i) {
        auto& client = *clients.emplace_back(std::make_unique<CloudClient>(connect(i)));
        client.SignIn("ana@example.org", TestPassword, NoOwner, expectOk);
        // Waiting here ensures that the sign-in has been answered before the race begins.
        Settle(client);
    }
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < clientCount; ++i) {
            // The lowest time comes in the middle: client 0 submits 360.5 in round 0, 300.5 in
            // round 6 and 330.5 in round 9. A later, slower time that overwrote the best one would
            // therefore show.
            const double time = 300.5 + std::abs(round - 6) * 10 + i;
            // Everything written is computed from this attempt's own reads, so the function can
            // run again after a conflict. The captured time is its only input from outside.
            const auto submit = [time](Transaction& transaction) {
                const Document entry = transaction.Get(EntryPath("a1"));
                const Document runs = transaction.Get(Runs);
                // Without an earlier entry the fallback is the submitted time itself, so the first
                // run becomes the best.
                const double best = std::min(time, entry.Number("bestTimeSeconds", time));
                transaction.Merge(entry.path, EntryFields("a1", time, best));
                // The count is read and written back instead of using an Increment. Two
                // transactions that both read 7 and both wrote 8 would leave the total short, so
                // this checks conflict detection, while the coins below check increments.
                transaction.Merge(runs.path, {{"runs", runs.Int("runs") + 1}});
                return Value(best);
            };
            clients[i]->RunTransaction(submit, NoOwner, expectOk);
            clients[i]->Merge(Current, {{"coins", Increment{1}}}, NoOwner, expectOk);
        }
    }
    // Settling inside the loops would make the clients take turns, and there would be no race.
    // With four clients, 40 coins and 40 runs must be stored afterwards.
    for (auto& client : clients) Settle(*client);

    EXPECT_EQ(Stored(store, Current).Int("coins"), 10 * clientCount);
    EXPECT_EQ(Stored(store, Runs).Int("runs"), 10 * clientCount);
    EXPECT_EQ(Stored(store, EntryPath("a1")).Number("bestTimeSeconds"), 300.5);
}

using SchoolContract = OnEveryDeployment;
INSTANTIATE_TEST_SUITE_P(, SchoolContract, SchoolContract::All(), SchoolContract::Name);

TEST_P(SchoolContract, AGuardianSignsUpSignsInAndSignsOut) {
    Visitor dina(Connect());
    EXPECT_EQ(dina.Try(CheckRequest()), None);
    EXPECT_EQ(dina.Try(SignUpRequest{" ", "dina@example.org", "long enough"}), Invalid);
    EXPECT_EQ(dina.Try(SignUpRequest{"Dina", "dina", "long enough"}), Invalid);
    // Without the spaces around it this password has five characters, so padding does not help it
    // past the minimum length.
    EXPECT_EQ(dina.Try(SignUpRequest{"Dina", "dina@example.org", "  short   "}), Invalid);
    // Letter case does not make an email address a new one: this is ana's account.
    EXPECT_EQ(dina.Try(SignUpRequest{"Dina", "ANA@example.org", "long enough"}), AlreadyExists);
    // The outer spaces are dropped from the name, the email and the password; the checks below use
    // the trimmed forms.
    ASSERT_EQ(dina.Try(SignUpRequest{" Dina Peña ", " Dina@Example.org ", " long enough "}), None);

    const Response wrong = dina.Ask(SignInRequest{"dina@example.org", "Long enough"});
    EXPECT_EQ(wrong.status.error, Unauthenticated);
    // A wrong password and an unknown email get the same message, so the answer does not reveal
    // which accounts exist.
    EXPECT_EQ(wrong.status.message, dina.Ask(SignInRequest{"nobody@example.org", "long enough"}).status.message);

    const Response signIn = dina.Ask(SignInRequest{"DINA@example.org", "long enough"});
    EXPECT_EQ(signIn.user.email, "dina@example.org");
    dina.token = signIn.token;
    const Document user = dina.Get("users/" + signIn.user.uid);
    EXPECT_EQ(user.Text("role"), "parent");
    EXPECT_EQ(user.Text("fullName"), "Dina Peña");

    EXPECT_EQ(dina.Try(SignOutRequest()), None);
    EXPECT_EQ(dina.Try(GetRequest{user.path}), Unauthenticated);
}

TEST_P(SchoolContract, ValuesKeepTheirTypes) {
    // The text's length is given because it contains a NUL, at which a plain literal would end;
    // the ñ counts as two of the 39 bytes in UTF-8. The quotes, the backslash and the $1 would
    // break a statement that pasted values into its SQL. The sum 0.1 + 0.2 is not exactly the
    // double 0.3, so rounding on the way to storage would show.
    const Fields fields{{"null", nullptr},
                        {"flag", true},
                        {"least", INT64_MIN},
                        {"most", INT64_MAX},
                        {"whole double", 3.0},
                        {"double", 0.1 + 0.2},
                        {"text", std::string("'; DROP TABLE documents; -- \"ñ\" \\ \0 $1", 39)},
                        {"long text", std::string(20'000, 'x')},
                        {"before 1970", Timestamp{-1}},
                        {"list", ValueList{1, "two", ValueList{}, Fields{}}},
                        {"map", Fields{{"at", Timestamp{1'769'846'400'000'000}}}}};
    const auto ana = SignedIn("ana");
    // The id holds a quote and both wildcards of SQL's LIKE, which must be taken literally.
    ASSERT_EQ(ana.Commit(Batch().Set(Progress + "/it's %_ ñ", fields)), None);
    EXPECT_EQ(ana.Get(Progress + "/it's %_ ñ").fields, fields);
    // Filters must find the document by each kind of value too, including null, lists and maps,
    // and by field names with spaces.
    for (const auto& [name, value] : fields) EXPECT_EQ(Ids(ana, Query(Progress).Where(name, value)).size(), 1) << name;
}

TEST_P(SchoolContract, WritesReplaceMergeUpdateAndDelete) {
    const auto ana = SignedIn("ana");
    const auto after = [&](const Batch& batch) {
        EXPECT_EQ(ana.Commit(batch), None);
        return ana.Get(Current).fields;
    };
    // Update needs an existing document, whereas the Merge that follows creates it.
    EXPECT_EQ(ana.Commit(Batch().Update(Current, {{"a", 1}})), NotFound);
    EXPECT_EQ(after(Batch().Merge(Current, {{"a", 1}, {"b", 0.5}})), (Fields{{"a", 1}, {"b", 0.5}}));
    EXPECT_EQ(after(Batch().Merge(Current, {{"b", Increment{2}}})), (Fields{{"a", 1}, {"b", 2.5}}));
    // The field holds 1, so adding INT64_MAX would overflow; the result stops at INT64_MAX instead
    // of wrapping to a negative number.
    EXPECT_EQ(after(Batch().Update(Current, {{"a", Increment{INT64_MAX}}})), (Fields{{"a", INT64_MAX}, {"b", 2.5}}));
    // Set discards the old fields, so the increment counts from zero and gives -1, not INT64_MAX -
    // 1, and "b" is gone.
    EXPECT_EQ(after(Batch().Set(Current, {{"a", Increment{-1}}})), (Fields{{"a", -1}}));

    const auto before = Timestamp::Now();
    const auto at = after(Batch().Set(Current, {{"at", ServerTimestamp()}})).at("at").AsTimestamp();
    EXPECT_TRUE(at >= before && at <= Timestamp::Now());

    after(Batch().Delete(Current));
    EXPECT_FALSE(ana.Get(Current).Exists());
    // Deleting a document that does not exist succeeds, so a repeated delete does no harm.
    EXPECT_EQ(ana.Commit(Batch().Delete(Current)), None);
}

TEST_P(SchoolContract, QueriesFilterOrderAndLimit) {
    const auto ana = SignedIn("ana");
    ASSERT_EQ(ana.Commit(Batch()
                             .Set(Progress + "/e", {{"time", 42}, {"kind", "x"}})
                             .Set(Progress + "/d", {{"time", "9"}})
                             .Set(Progress + "/c", {{"time", -0.5}, {"kind", "x"}})
                             .Set(Progress + "/b", {{"time", 42.0}, {"kind", "y"}})
                             .Set(Progress + "/a", {{"kind", "x"}})
                             .Set(Progress + "/Z", {{"time", 100.25}})
                             .Set("students/a1/quizResults/q", {{"time", 1}})),
              None);
    // Without an order the ids sort by their bytes, which puts "Z" before "a". The quiz result of
    // the same student lies in another collection and stays out.
    EXPECT_THAT(Ids(ana, Query(Progress)), ElementsAre("Z", "a", "b", "c", "d", "e"));
    EXPECT_THAT(Ids(ana, Query(Progress).Limit(1)), ElementsAre("Z"));
    // Numbers come before text: -0.5, then both 42s with the tie broken by id, then 100.25, then
    // the string "9". Document "a" has no time and is left out.
    EXPECT_THAT(Ids(ana, Query(Progress).OrderBy("time")), ElementsAre("c", "b", "e", "Z", "d"));
    EXPECT_THAT(Ids(ana, Query(Progress).Where("time", 42)), ElementsAre("b", "e"));
    EXPECT_THAT(Ids(ana, Query(Progress).Where("time", 42).Where("kind", "x")), ElementsAre("e"));
    EXPECT_THAT(Ids(ana, Query(Progress).Where("kind", "x").OrderBy("time").Limit(1)), ElementsAre("c"));

    // Takes the ordered field away by a delete and by a Set, and changes it by a Merge. What
    // remains is Z with 7, e with 42 and d with "9", so the first two are Z and e.
    ASSERT_EQ(
        ana.Commit(Batch().Delete(Progress + "/c").Set(Progress + "/b", {}).Merge(Progress + "/Z", {{"time", 7}})),
        None);
    EXPECT_THAT(Ids(ana, Query(Progress).OrderBy("time").Limit(2)), ElementsAre("Z", "e"));
}

TEST_P(SchoolContract, AQueryThatMatchesTooMuchIsRefusedAndNotCutShort) {
    ImportFile many;
    // These go straight into the store, because commits would be refused beyond 500 documents
    // under one student.
    for (int i = 0; i < 1001; ++i) many.documents[Progress + "/" + std::to_string(i)] = {};
    Import(store, many);
    const auto ana = SignedIn("ana");
    // A result over 1000 documents is an error unless the query sets a limit itself; a silently
    // shortened answer would look complete to the client.
    EXPECT_EQ(ana.Try(Query(Progress)), Invalid);
    EXPECT_EQ(Ids(ana, Query(Progress).Limit(1000)).size(), 1000);
}

TEST_P(SchoolContract, ARefusedOrMalformedRequestChangesNothing) {
    const auto ana = SignedIn("ana");
    // One such text fits in a document but two, 140,000 characters, do not. The merge below is
    // small in itself, so the size must be checked on the merged result.
    const Fields half{{"half", std::string(70'000, 'x')}};
    ASSERT_EQ(ana.Commit(Batch().Set(Progress + "/big", half)), None);
    Value deep = 1;
    for (int i = 0; i < 40; ++i) deep = ValueList{deep};
    const auto before = Everything(store);

    // The rows cover, in order: a missing document, another guardian's student, a merged document
    // that is too large, an increment of a text, a second write to a document of the same batch, a
    // path to a collection, an id with slashes in it, nesting that is too deep, a number that is
    // NaN, text that is not UTF-8, a map with the key $timestamp, and an increment inside a list.
    const std::pair<Write, CloudError> spoilers[] = {
        {{Write::Kind::Update, Progress + "/missing"}, NotFound},
        {{Write::Kind::Delete, "students/b1"}, Denied},
        {{Write::Kind::Merge, Progress + "/big", {{"other half", half.at("half")}}}, Invalid},
        {{Write::Kind::Merge, Progress + "/big", {{"half", Increment{1}}}}, Invalid},
        {{Write::Kind::Delete, "students/a2"}, Invalid},
        {{Write::Kind::Set, Progress}, Invalid},
        {{Write::Kind::Set, CloudPath({"students", "a1/progress/current"})}, Invalid},
        {{Write::Kind::Set, Current, {{"deep", deep}}}, Invalid},
        {{Write::Kind::Set, Current, {{"number", NAN}}}, Invalid},
        {{Write::Kind::Set, Current, {{"text", "\xff"}}}, Invalid},
        {{Write::Kind::Set, Current, {{"map", Fields{{"$timestamp", "soon"}}}}}, Invalid},
        {{Write::Kind::Set, Current, {{"list", ValueList{Increment{1}}}}}, Invalid},
    };
    for (int row = 0; const auto& [spoiler, error] : spoilers) {
        Batch batch = NewStudent("a2", "ana");
        // The spoiler goes last, after writes that are valid on their own. If a server applied
        // writes one by one and stopped at the error, the new student would remain and the
        // comparison at the end would fail.
        batch.writes.push_back(spoiler);
        EXPECT_EQ(ana.Commit(batch), error) << "row " << row++;
    }
    EXPECT_EQ(Everything(store), before);
}

TEST_P(SchoolContract, ACommitFailsWhenWhatItReadHasChangedEvenBack) {
    const auto ana = SignedIn("ana");
    const auto commitOn = [&](const Document& read) {
        return ana.Try(CommitRequest{Batch().Set(Current, {}).writes, {{read.path, read.version}}});
    };
    const Document missing = ana.Get(Current);
    // A read that found nothing has a version too. The first commit creates the document, so the
    // second, based on the same read, must conflict.
    EXPECT_EQ(commitOn(missing), None);
    EXPECT_EQ(commitOn(missing), Conflict);

    const Document first = ana.Get(Current);
    // Deleting and recreating the document restores the same empty contents. The commit must still
    // conflict, so comparing contents or restarting versions at each creation would not be enough.
    ASSERT_EQ(ana.Commit(Batch().Delete(Current)), None);
    ASSERT_EQ(ana.Commit(Batch().Set(Current, {})), None);
    EXPECT_EQ(commitOn(first), Conflict);
}

TEST_P(SchoolContract, RacingClientsLoseNoIncrementAndKeepTheLowestTime) {
    ExpectFairRace(store, 4, [&](int) { return Connect(); });
}

TEST_P(SchoolContract, WrongGuessesThrottleOneAccountAndNotItsClass) {
    const auto ben = SignedIn("ben");
    auto guess = StudentFields("b2", "ben");
    guess["classCodeUsed"] = "GUESS";
    // Both ways of trying a code count: five lookups and five refused students make ten wrong
    // guesses. A lookup of an unknown code still succeeds, it just finds no document.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ben.Try(GetRequest{"classCodes/GUESS"}), None);
        EXPECT_EQ(ben.Commit(Batch().Set("students/b2", guess)), Denied);
    }
    EXPECT_EQ(ben.Try(GetRequest{"classCodes/RIZAL"}), Throttled);
    // A commit that only states which version it read would also reveal whether a code exists, so
    // it is held back like a lookup.
    EXPECT_EQ(ben.Try(CommitRequest{.readVersions = {{"classCodes/RIZAL", 0}}}), Throttled);
    EXPECT_EQ(ben.Commit(NewStudent("b2", "ben")), Throttled);
    // The throttle covers class codes only; ben can go on saving his own student's progress.
    EXPECT_EQ(ben.Commit(Batch().Set("students/b1/progress/current", {})), None);

    // Wrong passwords are counted apart from wrong codes. After ten, even the right password must
    // wait, and writing the email in capitals does not start a new count.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ben.Try(SignInRequest{"ben@example.org", "guess"}), Unauthenticated);
    EXPECT_EQ(ben.Try(SignInRequest{"BEN@example.org", TestPassword}), Throttled);

    EXPECT_TRUE(SignedIn("ana").Get("classCodes/RIZAL").Exists());
}

TEST_P(SchoolContract, WhatOneAccountMakesTheSchoolKeepIsBounded) {
    // Sessions: the oldest give way.
    std::vector<Visitor> sessions;
    // An account keeps 50 sessions. The 51st sign-in ends the first one and leaves the others
    // working.
    for (int i = 0; i < 51; ++i) sessions.push_back(SignedIn("ana"));
    EXPECT_EQ(sessions.front().Try(GetRequest{"users/ana"}), Unauthenticated);
    for (int i = 1; i < 51; ++i) EXPECT_EQ(sessions[i].Try(GetRequest{"users/ana"}), None);
    const Visitor& ana = sessions.back();

    // The documents under a student, by bytes and by number; what shrinks is always allowed.
    const auto large = Fields{{"text", std::string(120'000, 'x')}};
    // Eight documents of 120,000 characters make 960,000; a ninth would make 1,080,000, more than
    // the 1,048,576 bytes of 1 MiB.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(ana.Commit(Batch().Set(fmt::format("{}/big{}", Progress, i), large)), None);
    const Response full = ana.Ask(CommitRequest{Batch().Set(Progress + "/big8", large).writes});
    EXPECT_EQ(full.status.error, Invalid);
    EXPECT_EQ(full.status.message, "A student keeps at most 1 MiB of documents.");
    // Shrinking one document brings the total down to about 840,000, so big8 fits after all, and
    // big9 is again one too many.
    EXPECT_EQ(ana.Commit(Batch().Set(Progress + "/big0", {{"text", "x"}})), None);
    EXPECT_EQ(ana.Commit(Batch().Set(Progress + "/big8", large)), None);
    EXPECT_EQ(ana.Commit(Batch().Set(Progress + "/big9", large)), Invalid);
    for (int i = 0; i < 9; ++i) ASSERT_EQ(ana.Commit(Batch().Delete(fmt::format("{}/big{}", Progress, i))), None);
    // With the large documents deleted, five batches of 100 reach the limit on number. The next
    // new document is refused, but overwriting p0 adds none and is accepted.
    for (int batch = 0; batch < 5; ++batch) {
        Batch small;
        for (int i = 0; i < 100; ++i) small.Set(fmt::format("{}/p{}", Progress, batch * 100 + i), {{"coins", 1}});
        ASSERT_EQ(ana.Commit(small), None) << batch;
    }
    EXPECT_EQ(ana.Commit(Batch().Set(Progress + "/p500", {{"coins", 1}})), Invalid);
    EXPECT_EQ(ana.Commit(Batch().Set(Progress + "/p0", {{"coins", 2}})), None);
    EXPECT_EQ(ana.Commit(Batch().Set("students/b1/progress/current", {{"coins", 1}})), Denied);
    EXPECT_EQ(SignedIn("ben").Commit(Batch().Set("students/b1/progress/current", {{"coins", 1}})), None);

    // Students, whose ids the school keeps when they are deleted.
    const Visitor ben = SignedIn("ben");
    for (int i = 0; i < 50; ++i) {
        const auto id = fmt::format("b{}", i + 2);
        ASSERT_EQ(ben.Commit(NewStudent(id, "ben")), None) << i;
        // Deleting does not give the allowance back: though at no point do two of these students
        // exist together, the 51st is refused.
        ASSERT_EQ(ben.Commit(Batch().Delete("students/" + id)), None);
    }
    const Response tooMany = ben.Ask(CommitRequest{NewStudent("b99", "ben").writes});
    EXPECT_EQ(tooMany.status.error, Invalid);
    EXPECT_EQ(tooMany.status.message, "An account makes at most 50 students.");
    EXPECT_EQ(SignedIn("cora").Commit(NewStudent("d2", "cora", 2)), None);
}

TEST(SchoolContractOfADistrict, TwoServersOnOnePostgresLoseNoIncrementAndKeepTheLowestTime) {
    TestSchool school(Engine::Postgres);
    const ServerProcess servers[] = {ServerProcess(school.database), ServerProcess(school.database)};
    // Even clients use one server and odd clients the other, so locks inside one process cannot
    // keep the counts right; the database has to settle the conflicts.
    ExpectFairRace(school.store, 6, [&](int i) { return ConnectToSchool(servers[i % 2].address); });

    Visitor wanderer(ConnectToSchool(servers[0].address), "ben");
    // Only the transport changes; the visitor keeps the token from the first server. The second
    // accepts it because sessions are kept in the shared database.
    wanderer.transport = ConnectToSchool(servers[1].address);
    EXPECT_TRUE(wanderer.Get("users/ben").Exists());
}

TEST(SchoolContractOfADistrict, TheSchoolCarriesOnAfterPostgresRestarts) {
    LogWatch log;
    TestSchool district(Engine::Postgres);
    School school(district.store);
    const Visitor ana(InProcess(school), "ana");
    const auto addCoin = Batch().Merge(Current, {{"coins", Increment{1}}});

    district.database.StopPostgres();
    log.Expect("The school's database failed");
    EXPECT_EQ(ana.Commit(addCoin), Unavailable);
    district.database.StartPostgres();
    // The same School object must recover without being rebuilt, on the first commit after the
    // restart. The single coin below shows that the commit answered with Unavailable was not
    // applied later.
    EXPECT_EQ(ana.Commit(addCoin), None);
    EXPECT_EQ(ana.Get(Current).Int("coins"), 1);
}

/// Expects `salita-school serve` to refuse the database, with one clear line, and serve nothing.
void ExpectNoServerOn(const std::string& database, const ChildSettings& settings = {}) {
    ChildProcess server({SCHOOL_PROGRAM, "serve", "--database", database, "--listen", "127.0.0.1:0"}, settings);
    // WaitForLine throws when the server ends without printing the line, so the expected path is
    // the catch block. Its Wait then gives the exit status.
    try {
        server.WaitForLine("Serving the school at ");
        ADD_FAILURE() << "It serves";
    } catch (const std::runtime_error&) {
        EXPECT_EQ(server.Wait(), 1);
        EXPECT_THAT(server.Errors(), HasSubstr("cannot be written, so the server does not start"));
    }
}

TEST(SchoolContractOfADistrict, ADatabaseThatCannotBeWrittenFailsTheCheckAndNoServerStartsOnIt) {
    LogWatch log;
    TestSchool district(Engine::Postgres);
    // The address already has a query part, so the option is appended with an ampersand. Decoded
    // it reads "-c default_transaction_read_only=on", which makes this connection's transactions
    // read-only while the cluster itself stays writable.
    const auto readOnly = district.database.Address() + "&options=-c%20default_transaction_read_only%3Don";
    Store store(PostgresDatabase(readOnly));
    School school(store);
    log.Expect("The school's database failed");
    EXPECT_EQ(Visitor(InProcess(school)).Try(CheckRequest()), Unavailable);
    ExpectNoServerOn(readOnly);
}

TEST(SchoolContractOfOneFile, AFileThatCannotBeWrittenFailsTheCheckThoughNothingHasExpired) {
    // As root ignores a file's mode, the server is kept from writing beyond the first bytes of any file.
    TestSchool school;
    ExpectNoServerOn(school.database.Address(), {.largestFile = 4096});
    // The same file passes the check in this process, which has no such limit, so the refusal
    // above came from the limit and not from the file.
    School ours(school.store);
    EXPECT_EQ(Visitor(InProcess(ours)).Try(CheckRequest()), None);
}

class SchoolOfAnEarlierVersion : public testing::TestWithParam<Engine>, protected TestSchool {
protected:
    SchoolOfAnEarlierVersion() : TestSchool(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, SchoolOfAnEarlierVersion, testing::Values(Engine::Sqlite, Engine::Postgres));

TEST_P(SchoolOfAnEarlierVersion, IsBroughtUpToDateAndKeepsItsAccountsDocumentsSessionsAndCounts) {
    std::string token;
    {
        School school(store);
        token = Visitor(InProcess(school), "ana").token;
        // Fills ben's count of wrong passwords, so that the upgrade has a throttle to carry over.
        for (int i = 0; i < 10; ++i) Visitor(InProcess(school)).Try(SignInRequest{"ben@example.org", "guess"});
    }
    // The tables as the first version made them.
    const auto sql = database.Connector()();
    // The order matters: the columns are renamed while the table still has its newer name, and the
    // table itself afterwards. The rows stay in place, so the upgrade has real data to convert.
    for (const auto statement :
         {"DROP TABLE known_devices", "ALTER TABLE throttle_counts RENAME COLUMN who TO uid",
          "ALTER TABLE throttle_counts RENAME COLUMN kind TO secret",
          "ALTER TABLE throttle_counts RENAME COLUMN attempts TO guesses",
          "ALTER TABLE throttle_counts RENAME TO wrong_guesses", "UPDATE school_version SET version = 1"}) {
        sql->Run(statement);
    }

    // Opening the store performs the upgrade. The old token, ana's student and ben's throttle must
    // all have survived it.
    Store upgraded(database.Connector());
    School school(upgraded);
    Visitor ana(InProcess(school));
    ana.token = token;
    EXPECT_TRUE(ana.Get("students/a1").Exists());
    EXPECT_EQ(ana.Try(SignInRequest{"ben@example.org", TestPassword}), Throttled);
    const Response signIn = ana.Ask(SignInRequest{"ana@example.org", TestPassword});
    EXPECT_EQ(signIn.status.error, None);
    EXPECT_FALSE(signIn.device.empty());
    // Opening the database once more must find nothing left to convert.
    EXPECT_NO_THROW(Store{database.Connector()});
}

TEST(SchoolContractOfTime, AThrottleEndsInMinutesAndASessionOutlastsASchoolDay) {
    TestSchool small;
    Timestamp now = Timestamp::Now();
    // The school's clock reads the same variable by reference, so moving it here moves the
    // school's time without sleeping.
    const auto wait = [&](std::chrono::microseconds time) { now.microseconds += time.count(); };
    School school(small.store, [&] { return now; });
    const Visitor ana(InProcess(school), "ana");

    for (int i = 0; i < 10; ++i) ana.Try(SignInRequest{"ana@example.org", "guess"});
    wait(std::chrono::minutes(4));
    EXPECT_EQ(ana.Try(SignInRequest{"ana@example.org", TestPassword}), Throttled);
    wait(std::chrono::minutes(1));
    // Five minutes after the guesses the count has lapsed: one more mistake is merely wrong, and
    // the right password works directly after it.
    EXPECT_EQ(ana.Try(SignInRequest{"ana@example.org", "guess"}), Unauthenticated);
    EXPECT_EQ(ana.Try(SignInRequest{"ana@example.org", TestPassword}), None);

    // The session from the start of the test is now 12 hours and 5 minutes old and still valid.
    // After another 12 hours it is refused, although it was used in between.
    wait(std::chrono::hours(12));
    EXPECT_EQ(ana.Try(GetRequest{"users/ana"}), None);
    wait(std::chrono::hours(12));
    EXPECT_EQ(ana.Try(GetRequest{"users/ana"}), Unauthenticated);
}

/// The small school on a clock of the test's own, reached from addresses of the test's choosing.
class Strangers : public testing::Test, protected TestSchool {
protected:
    Visitor From(const std::string& address) { return Visitor(InProcess(school, address)); }
    Visitor SignedInFrom(const std::string& address, const std::string& name) {
        return {InProcess(school, address), name};
    }
    void Wait(std::chrono::microseconds time) { now.microseconds += time.count(); }

    // Declared before the school, whose clock reads it, so it is set before the school is built
    // and outlives it.
    Timestamp now = Timestamp::Now();
    School school{store, [this] { return now; }};
    const std::string strangers = "203.0.113.9", classroom = "192.0.2.10";
};

TEST_F(Strangers, WrongPasswordsLockOutNoGuardianSigningInFromElsewhere) {
    const Visitor stranger = From(strangers), atSchool = From(classroom);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(stranger.Try(SignInRequest{"ana@example.org", "guess"}), Unauthenticated);
    const Response locked = stranger.Ask(SignInRequest{"ana@example.org", TestPassword});
    EXPECT_EQ(locked.status.error, Throttled);
    EXPECT_THAT(locked.status.message, HasSubstr("this account must wait 5 minutes"));
    EXPECT_EQ(atSchool.Try(SignInRequest{"ana@example.org", TestPassword}), None);

    // Guessing at every account from one address ends for that address alone, and for each account once somebody
    // has guessed at it.
    AllAtOnce(10, [&](int thread) {
        // Ten threads with 29 guesses each make 290, which with the ten at ana gives 300 wrong
        // passwords from this address. Each name is new, so no single account reaches its own
        // limit of ten.
        for (int i = 0; i < 29; ++i) stranger.Try(SignInRequest{fmt::format("x{}.{}@example.org", thread, i), "guess"});
    });
    // With the address at its limit, an account still allows three wrong guesses from there. The
    // fourth attempt at ben waits even with the right password, while cora, at whom nobody
    // guessed, can sign in.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stranger.Try(SignInRequest{"ben@example.org", "guess"}), Unauthenticated);
    const Response sprayed = stranger.Ask(SignInRequest{"ben@example.org", TestPassword});
    EXPECT_EQ(sprayed.status.error, Throttled);
    EXPECT_THAT(sprayed.status.message, HasSubstr("from this network: wait 60 minutes"));
    EXPECT_EQ(stranger.Try(SignInRequest{"cora@example.org", TestPassword}), None);
    EXPECT_EQ(atSchool.Try(SignInRequest{"ben@example.org", TestPassword}), None);
    Wait(std::chrono::hours(1));
    EXPECT_EQ(stranger.Try(SignInRequest{"ben@example.org", TestPassword}), None);
}

TEST_F(Strangers, OneAddressMakesAHundredAccountsAnHourAndGuessesThreeHundredClassCodes) {
    const auto dina = [](int number) {
        return SignUpRequest{"Dina", fmt::format("dina{}@example.org", number), TestPassword};
    };
    const Visitor stranger = From(strangers);
    // Creates dina0 to dina99, exactly the hundred that one address may make; dina100 is refused
    // here but accepted from the classroom.
    AllAtOnce(10, [&](int thread) {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(stranger.Try(dina(thread * 10 + i)), None);
    });
    const Response refused = stranger.Ask(dina(100));
    EXPECT_EQ(refused.status.error, Throttled);
    EXPECT_THAT(refused.status.message, HasSubstr("Too many accounts were made from this network"));
    EXPECT_EQ(From(classroom).Try(dina(100)), None);

    // Each account may guess ten codes in five minutes, and all of them together three hundred in an hour; then each
    // account that has guessed three times, or was made within the hour, waits. An older one has three guesses.
    for (int account = 0; account < 30; ++account) {
        const Visitor guesser = SignedInFrom(strangers, fmt::format("dina{}", account));
        for (int i = 0; i < 10; ++i) EXPECT_EQ(guesser.Try(GetRequest{fmt::format("classCodes/G{}", i)}), None);
    }
    // This account has not guessed at all but is less than an hour old, so it waits even for a
    // real code. Otherwise fresh accounts would each bring new guesses. The older ana gets three
    // before she waits too.
    const Visitor another = SignedInFrom(strangers, "dina30");
    const Response guessed = another.Ask(GetRequest{"classCodes/RIZAL"});
    EXPECT_EQ(guessed.status.error, Throttled);
    EXPECT_THAT(guessed.status.message, HasSubstr("Too many wrong class codes from this network"));
    const Visitor older = SignedInFrom(strangers, "ana");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(older.Try(GetRequest{"classCodes/G"}), None);
    EXPECT_EQ(older.Try(GetRequest{"classCodes/RIZAL"}), Throttled);

    Wait(std::chrono::hours(1));
    EXPECT_TRUE(another.Get("classCodes/RIZAL").Exists());
    EXPECT_EQ(stranger.Try(dina(101)), None);
}

TEST_F(Strangers, AWholeClassBehindOneAddressMeetsNoLimit) {
    // Sixty guardians stay below each limit of the address: 60 new accounts of 100, and 240 wrong
    // passwords and 240 wrong codes of 300 each. With 75 guardians the wrong guesses would reach
    // 300. Four mistakes per account are also fewer than its ten.
    constexpr int Guardians = 60;
    ImportFile families;
    for (int i = 0; i < Guardians; ++i) AddFamily(families, fmt::format("g{}", i), fmt::format("s{}", i));
    Import(store, families);
    const Visitor atSchool = From(classroom);
    AllAtOnce(Guardians, [&](int i) {
        EXPECT_EQ(atSchool.Try(SignUpRequest{"Tita", fmt::format("new{}@example.org", i), "long enough"}), None);
        const auto email = fmt::format("g{}@example.org", i);
        for (int typo = 0; typo < 4; ++typo) atSchool.Try(SignInRequest{email, "salita12"});
        const Visitor guardian = SignedInFrom(classroom, fmt::format("g{}", i));
        for (int typo = 0; typo < 4; ++typo) guardian.Try(GetRequest{"classCodes/RIZA"});
        EXPECT_TRUE(guardian.Get("classCodes/RIZAL").Exists());
    });
}

}  // namespace
}  // namespace salita
