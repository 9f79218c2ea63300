/*
 * Drives the school's server from outside, with raw sockets where the exact bytes or their timing
 * matter and with ordinary visitors where only the outcome does. Most tests run the server inside
 * the test process on a store they can also read directly, so they can compare what a client was
 * told with what was stored. Tests that need signals run it as a process of its own on the same
 * database. A visitor who signed in before the trouble starts often serves as the proof that the
 * others are still served.
 */
#include <atomic>
#include <csignal>
#include <deque>

#include "School/RawClient.h"
#include "School/SchoolTest.h"

namespace salita {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

// The blank line that ends the head is added here, so `headers` must not end in a line break. What
// follows the returned text is already the body.
std::string Head(const std::string& path, const std::string& headers) {
    return "POST " + path + " HTTP/1.1\r\nHost: school\r\nContent-Type: application/json\r\n" + headers + "\r\n\r\n";
}

// The length is counted from the body, so only requests built with Head can lie about it. Without
// a token the Authorization header is still sent, with nothing after "Bearer".
std::string Post(const std::string& path, const std::string& body, const std::string& token = "") {
    return Head(path, fmt::format("Authorization: Bearer {}\r\nContent-Length: {}", token, body.size())) + body;
}

class SchoolServer : public testing::Test, protected TestSchool {
protected:
    SchoolServer() {
        log.Allow("Refused ");
        log.Allow("HTTP: ");
    }

    LogWatch log;
};

TEST_F(SchoolServer, BadRequestsAreRefusedAndLoggedAndStoreNothing) {
    const Server server(store, {});
    const Visitor ana(ConnectToSchool(server.Address()), "ana");
    const auto get = [](const std::string& path) { return "GET " + path + " HTTP/1.1\r\nHost: school\r\n\r\n"; };
    // The text of one field's value is pasted in unparsed and "}}]}" closes the fields, the write,
    // the list and the request. So `1e999` arrives as a bare number and a lone 0xff byte arrives
    // as it is, which a JSON library on this side might refuse to write.
    const auto setField = [&](const std::string& json) {
        const auto body = R"({"writes": [{"kind": "set", "path": "students/a1/progress/p", "fields": {"f": )" + json;
        return Post("/v1/commit", body + "}}]}", ana.token);
    };
    // The numbers lie just past what fits: 9223372036854775808 is one more than the largest signed
    // 64-bit integer, -9223372036854775809 one less than the smallest, 18446744073709551616 is 2
    // to the 64th and 1e999 overflows a double. The requests that announce a huge length or two
    // lengths must be refused from the head alone or without trusting either length.
    const std::pair<std::string, int> requests[] = {
        {Post("/v1/get", ""), 400},
        {Post("/v1/signIn", R"({"email": "ana@example.org", "password": "hunter2)"), 400},
        {Post("/v1/signIn", R"({"email": "ana@example.org", "password": "hunter2"})"), 401},
        {Post("/v1/signUp", R"({"fullName": "X", "email": "x@x.org", "password": "hunter22", "role": "teacher"})"),
         400},
        {Post("/v1/get", R"({"path": 7})", ana.token), 400},
        {Post("/v1/get", R"({"path": "students/a1/../b1"})", ana.token), 403},
        {Post("/v1/get", R"({"path": "users/ana\u0000"})", ana.token), 400},
        {Post("/v1/get", R"({"path": "users/ana"})", std::string(64, 'f')), 401},
        {Post("/v1/query", R"({"collection": "students/a1/progress", "limit": -1})", ana.token), 400},
        {setField(std::string(50'000, '[') + std::string(50'000, ']')), 400},
        {setField("1e999"), 400},
        {setField("9223372036854775808"), 400},
        {setField("18446744073709551616"), 400},
        {setField("-9223372036854775809"), 400},
        {setField("\"\xff\""), 400},
        {Head("/v1/commit", "Content-Length: 1000000000"), 413},
        {Head("/v1/check", "Content-Length: many"), 400},
        {Head("/v1/check", "Content-Length: 2\r\nContent-Length: 2") + "{}", 400},
        {Head("/v1/check", "Content-Length: 7\r\nTransfer-Encoding: chunked") + "2\r\n{}\r\n0\r\n\r\n", 400},
        {Head("/v1/check", "Referer: " + std::string(40'000, 'x')), 431},
        {"POST /v1/signUp HTTP/1.1\r\nHost: school\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\n", 415},
        {"POST /v1/check HTTP/1.1\r\nHost: school\r\nContent-Type: application/jsonfoo\r\nContent-Length: 2\r\n\r\n{}",
         415},
        {get("/v1/get"), 405},
        {get("/"), 404},
        {get("/website/../../etc/passwd"), 404},
        {get("/website/%2e%2e/demo-school.json"), 404},
    };
    // Taken after ana has signed in, so whatever her sign-in stored is in the snapshot and only
    // the bad requests could make a difference.
    const auto before = Everything(store);
    for (const auto& [request, status] : requests) {
        // Each request gets a connection of its own, so bytes left unread from one refusal cannot
        // be taken for the start of the next request.
        const RawClient client(server.Address());
        client.Send(request);
        EXPECT_THAT(client.Receive(), StartsWith(fmt::format("HTTP/1.1 {}", status))) << request.substr(0, 250);
    }
    const auto lines = [&] { return log.Count("Refused ") + log.Count("HTTP: "); };
    // A refusal may be logged in either of two forms, and their sum must match the requests: one
    // line for each, none missing and none doubled.
    EXPECT_EQ(lines(), std::size(requests));
    // One of the requests breaks off in the middle of its password, so this also covers a parser's
    // message that quotes its input.
    EXPECT_EQ(log.Count("hunter2") + log.Count(ana.token) + log.Count("<html>"), 0);

    const RawClient endless(server.Address());
    endless.Send(Head("/v1/commit", "Transfer-Encoding: chunked"));
    // Each chunk is 0x1000, or 4096, bytes, so 409,600 bytes arrive in all, and the empty chunk
    // that would end the body never comes. The length is never announced, so the server can only
    // find the body too long while reading it.
    for (int chunk = 0; chunk < 100; ++chunk) endless.Send("1000\r\n" + std::string(0x1000, ' ') + "\r\n");
    // An empty answer means that the connection was closed without a response. The next check
    // still expects one log line for it.
    EXPECT_EQ(endless.Receive(), "");
    EXPECT_EQ(lines(), std::size(requests) + 1);

    EXPECT_EQ(Everything(store), before);
    EXPECT_TRUE(ana.Get("users/ana").Exists());
}

TEST_F(SchoolServer, ASenderThatTricklesIsCutOff) {
    const Server server(store, {.patience = 300ms});
    // The first opening stops inside the request line, the second after a whole head whose body is
    // still owed. Both stages of reading need the limit.
    for (const auto& opening : {std::string("POST /v1/"), Head("/v1/check", "Content-Length: 200000")}) {
        const RawClient slow(server.Address());
        slow.Send(opening);
        // Every poll sends one more byte, so the connection is never quite idle. A limit that
        // started afresh with each byte would let this go on; Send turns false once the server has
        // hung up.
        WaitFor("the server to hang up", [&] { return !slow.Send("x"); });
    }
}

TEST_F(SchoolServer, LargeBodiesShareABudgetThatSmallRequestsDoNotNeed) {
    const Server server(store, {});
    const Visitor ana(ConnectToSchool(server.Address()), "ana");
    // The body is 250,002 bytes, nearly all of it spaces that JSON ignores, so it is large but
    // otherwise valid.
    const auto request = Post("/v1/check", std::string(250'000, ' ') + "{}");
    std::deque<RawClient> hoarders;
    // All but the last byte is sent, which keeps the server waiting with the body unfinished.
    // Together the 200 clients would need about 50 MB. The deque adds clients without moving those
    // already connected.
    for (int i = 0; i < 200; ++i) hoarders.emplace_back(server.Address()).Send(request.substr(0, request.size() - 1));
    WaitFor("a refusal", [&] { return log.Count("no room") > 0; });
    // The hoarders are still connected here, so this small request has to succeed while the large
    // ones are being refused.
    EXPECT_TRUE(ana.Get("users/ana").Exists());

    hoarders.clear();
    const auto large = Batch().Set("students/a1/progress/p", {{"text", std::string(120'000, 'x')}});
    // The server notices the closed connections in its own time, so the large commit is tried
    // until it finds room.
    WaitFor("the budget to come back", [&] { return ana.Commit(large) == None; });
}

TEST_F(SchoolServer, ACrowdOfSilentConnectionsKeepsNobodyOut) {
    // With an hour's patience no connection can be closed for its silence during the test, so the
    // one that closes at the end must have made way for newer ones.
    const Server server(store, {.patience = 1h, .crowd = 50});
    std::deque<RawClient> crowd;
    for (int i = 0; i < 200; ++i) {
        crowd.emplace_back(server.Address()).Send(Post("/v1/check", "{}"));
        // The answer shows that the server has taken this connection in before the next one opens,
        // which makes the first in the deque the oldest.
        ASSERT_THAT(crowd.back().Receive(), StartsWith("HTTP/1.1 200"));
    }
    EXPECT_TRUE(Visitor(ConnectToSchool(server.Address()), "ana").Get("users/ana").Exists());
    WaitFor("the oldest to lose its place", [&] { return crowd.front().Receive().empty(); });
}

TEST_F(SchoolServer, AFloodOfWrongSignInsFromOneAddressTurnsAwayNoGuardianElsewhere) {
    const Server server(store, {});
    const Visitor ana(ConnectToSchool(server.Address()), "ana");

    // With the database busy no sign-in can end, so the flood is sure to fill its share of the queue.
    const auto otherWriter = database.Connector()();
    otherWriter->BeginWriting();
    std::deque<RawClient> flood, guardians;
    for (int i = 0; i < 300; ++i) {
        flood.emplace_back(server.Address(), "127.0.0.2")
            .Send(Post("/v1/signIn", R"({"email":"ana@example.org","password":"guess"})"));
    }
    WaitFor("the flood to be turned away", [&] { return log.Count("429 The school is busy") > 0; });
    EXPECT_TRUE(ana.Get("users/ana").Exists());
    for (int i = 0; i < 20; ++i) {
        // Sent while the writer still blocks the database, so these sign-ins have to find places
        // in a queue that the flood has already pressed to its limit.
        guardians.emplace_back(server.Address())
            .Send(Post("/v1/signIn", fmt::format(R"({{"email":"ana@example.org","password":"{}"}})", TestPassword)));
    }
    otherWriter->Run("ROLLBACK");
    for (const auto& guardian : guardians) EXPECT_THAT(guardian.Receive(), StartsWith("HTTP/1.1 200"));
    // Some of the flood got a place and failed on the wrong password, others were turned away with
    // 429. Which is which depends on timing, so any 4xx will do.
    for (const auto& client : flood) EXPECT_THAT(client.Receive(), StartsWith("HTTP/1.1 4"));
}

TEST_F(SchoolServer, OnSigtermItFinishesWhatItHasBegun) {
    ServerProcess server(database);
    const Visitor ana(ConnectToSchool(server.address), "ana");
    const std::string body = R"({"writes": [{"kind": "set", "path": "students/a1/progress/p", "fields": {}}]})";
    const RawClient halfway(server.address);
    halfway.Send(Head(
        "/v1/commit",
        fmt::format("Authorization: Bearer {}\r\nExpect: 100-continue\r\nContent-Length: {}", ana.token, body.size())));
    // The interim answer proves that the server has read the head and begun this request. Without
    // it, the signal could come first and the request would count as a new one.
    ASSERT_THAT(halfway.Receive(), StartsWith("HTTP/1.1 100"));

    server.Signal(SIGTERM);
    // Waiting for the refusal makes sure that the shutdown is under way before the body is sent;
    // otherwise the request might simply finish ahead of the signal.
    WaitFor("new requests to be refused", [&] { return ana.Try(CheckRequest()) == Unavailable; });
    halfway.Send(body);
    EXPECT_THAT(halfway.Receive(), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(server.Wait(), 0) << server.Errors();
    EXPECT_TRUE(Stored(store, "students/a1/progress/p").Exists());
}

TEST_F(SchoolServer, AClientTrustsOnlyTheRightCertificateForTheRightAddress) {
    const TestCertificate ours, strangers, elsewhere("192.0.2.1");
    const Server server(store, {.certificate = ours.certificate, .key = ours.key});
    // This server listens on loopback like the other, but its certificate names 192.0.2.1. The
    // client below trusts that very certificate, so only the address can be the reason for its
    // refusal.
    const Server misplaced(store, {.certificate = elsewhere.certificate, .key = elsewhere.key});
    const auto check = [](const Server& to, const std::string& trusted) {
        return Visitor(ConnectToSchool(to.Address(), trusted)).Try(CheckRequest());
    };
    EXPECT_TRUE(Visitor(ConnectToSchool(server.Address() + "/", ours.certificate), "ana").Get("users/ana").Exists());
    EXPECT_EQ(check(server, ""), Unavailable);
    EXPECT_EQ(check(server, strangers.certificate), Unavailable);
    EXPECT_EQ(check(misplaced, elsewhere.certificate), Unavailable);
}

TEST_F(SchoolServer, NeitherSideTakesRisksBeyondLoopback) {
    for (const char* address : {"http://192.0.2.1", "http://127.0.0.1.example.org", "http://localhost@example.org",
                                "http://localhost.example.org", "ftp://127.0.0.1", "127.0.0.1:8443", ""}) {
        EXPECT_THROW(ConnectToSchool(address), std::runtime_error) << address;
    }
    // Nothing has to listen at these addresses, since only the address is judged here. Plain HTTP
    // passes for loopback, and HTTPS for other hosts.
    for (const char* address : {"http://localhost:1", "http://[::1]:1", "https://192.0.2.1"}) {
        EXPECT_NO_THROW(ConnectToSchool(address)) << address;
    }

    // Each call tries to listen on all interfaces and is stopped by the first objection. The steps
    // below remove one objection at a time, so their order follows that of the server's checks:
    // password, class code, certificate.
    const auto serveEveryone = [&] { Server(store, {.listen = "0.0.0.0:0"}); };
    EXPECT_THAT(serveEveryone, ThrowsMessage<std::runtime_error>(HasSubstr("published password")));
    Import(store, ImportFile::Parse(R"({"documents": {"classCodes/RIZAL5": {"isActive": true}}})"));
    SetPassword(store, "ana@example.org", "our own password");
    EXPECT_THAT(serveEveryone, ThrowsMessage<std::runtime_error>(HasSubstr("published class code RIZAL5")));
    Import(store, ImportFile::Parse(R"({"documents": {"classCodes/RIZAL5": {"isActive": false}}})"));
    EXPECT_THAT(serveEveryone, ThrowsMessage<std::runtime_error>(HasSubstr("--certificate")));
}

TEST_F(SchoolServer, AClientGivesUpOnAServerThatHangsAndFindsItAgainAfterARestart) {
    std::optional<ServerProcess> server(std::in_place, database);
    // A copy, since the process object it comes from is replaced further down.
    const auto address = server->address;
    CloudClient client(ConnectToSchool(address));
    client.SignIn("ana@example.org", TestPassword, NoOwner, {});
    Settle(client);
    std::optional<CloudError> outcome;
    const auto read = [&] { client.Get("users/ana", NoOwner, [&](const CloudStatus& got) { outcome = got.error; }); };

    // A stopped process keeps its sockets open, so the client sees silence and not a refused
    // connection.
    server->Signal(SIGSTOP);
    std::this_thread::sleep_for(100ms);
    read();
    EXPECT_FALSE(client.WaitUntilIdle(100ms));
    // A timeout of zero makes the pending read overdue at once, and the callback then runs inside
    // DeliverCompletions, before the next line looks at `outcome`.
    client.SetTimeout(0s);
    client.DeliverCompletions();
    EXPECT_EQ(outcome, TimedOut);
    EXPECT_TRUE(client.WaitUntilIdle(60s));

    server.emplace(database, address.substr(address.rfind('/') + 1));
    read();
    Settle(client);
    EXPECT_EQ(outcome, None);
}

class SchoolCrash : public testing::TestWithParam<Engine> {};
INSTANTIATE_TEST_SUITE_P(, SchoolCrash, testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return info.param == Engine::Sqlite ? "OnSqlite" : "OnPostgres"; });

TEST_P(SchoolCrash, KilledUnderLoadItKeepsEveryAcknowledgedWriteAndNoHalfBatch) {
    // A class's guardians, each of whom makes no more students than a family does.
    constexpr int Clients = 8, Guardians = 40;
    const auto guardian = [](int i) { return fmt::format("g{}", i); };
    const TestDatabase database(GetParam());
    {
        Store store(database.Connector());  // closed again, so that each server has to recover the file by itself
        auto school = SmallSchool();
        for (int i = 0; i < Guardians; ++i) AddFamily(school, guardian(i), fmt::format("s{}", i));
        Import(store, school);
    }

    std::map<std::string, bool> isAcknowledged;  // by student id
    std::mutex mutex;
    for (int round = 0; round < 5; ++round) {
        ServerProcess server(database);
        std::vector<std::string> tokens;
        for (int i = 0; i < Guardians; ++i)
            tokens.push_back(Visitor(ConnectToSchool(server.address), guardian(i)).token);
        std::atomic<int> written = 0;
        // Declared after the server and the counter, so it is joined before either of them is
        // gone.
        const std::jthread killer([&] {
            // The kill comes after 21, 38, 55, 72 and 89 counted writes in the five rounds, so it
            // meets the server at different points of its work.
            WaitFor("some load", [&] { return written > 20 + 17 * round; });
            server.Signal(SIGKILL);
        });
        AllAtOnce(Clients, [&](int) {
            Visitor visitor(ConnectToSchool(server.address));
            // Each thread goes on until its first failure, which the kill brings about. The
            // counter also chooses the parent, so the children are spread over the 40 guardians.
            // Two threads may read the same number, which only gives one parent two children.
            for (CloudError outcome = None; outcome == None; ++written) {
                const int parent = written % Guardians;
                visitor.token = tokens[parent];
                const auto id = NewUniqueId();
                outcome = visitor.Commit(NewStudent(id, guardian(parent)));
                EXPECT_THAT(outcome, testing::AnyOf(None, Unavailable));
                const std::scoped_lock lock(mutex);
                // A false entry means that no confirmation came, not that nothing was stored: the
                // server may have died between the commit and its answer.
                isAcknowledged[id] = outcome == None;
            }
        });
    }

    // A new server opens the database first, so recovery from the last kill is its work and not
    // that of the store below.
    const ServerProcess server(database);
    Store store(database.Connector());
    int students = 0;
    for (const auto& [id, acknowledged] : isAcknowledged) {
        const bool exists = Stored(store, "students/" + id).Exists();
        // An acknowledged student must exist, while one without an acknowledgement may or may not.
        EXPECT_TRUE(exists || !acknowledged) << id;
        // Both documents were sent in one batch, so finding one without the other would mean that
        // half of it was kept.
        EXPECT_EQ(Stored(store, "students/" + id + "/progress/current").Exists(), exists) << id;
        students += exists;
    }
    EXPECT_GT(students, 100);
    // The class counted 2 students before the load. The count has to match the students found,
    // including those whose acknowledgement was lost.
    EXPECT_EQ(Stored(store, "classrooms/c1").Int("studentCount"), 2 + students);
}

}  // namespace
}  // namespace salita
