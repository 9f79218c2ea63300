#include <deque>

#include "Cloud/Model/Wire.h"
#include "School/RawClient.h"
#include "School/SchoolTest.h"

namespace salita {
namespace {

using namespace std::chrono_literals;

/// A client of the school's HTTP interface, from an address of the loopback network that the test chooses.
struct From {
    Response Ask(Request request) const {
        const auto body = Wire::Encode(request);
        const RawClient client(school, address.c_str());
        client.Send(
            fmt::format("POST {} HTTP/1.1\r\nHost: school\r\nContent-Type: application/json\r\n"
                        "Authorization: Bearer {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                        Wire::Endpoint(request), request.token, body.size(), body));
        const auto answer = client.ReceiveAll();
        const auto start = answer.find("\r\n\r\n");
        if (start == answer.npos) return Response::Failure(Unavailable, "no answer");
        return Wire::DecodeResponse(std::string_view(answer).substr(start + 4));
    }

    Response SignIn(const std::string& name, const std::string& password, const std::string& mark = "") const {
        return Ask({SignInRequest{name + "@example.org", password, mark}});
    }

    std::string school;
    std::string address;
};

/// A guardian on a device of their own, which keeps the mark of its last sign-in.
struct Device {
    CloudError SignIn(const std::string& password = TestPassword) {
        Response answer = at.SignIn(name, password, mark);
        if (answer.status.Ok()) {
            token = answer.token;
            mark = answer.device;
        }
        return answer.status.error;
    }

    Response Ask(decltype(Request::body) body) const { return at.Ask({std::move(body), token}); }

    From at;
    std::string name;
    std::string token;
    std::string mark;
};

/// The small school with thirty families of one class, who share the class's address with a stranger, served on a
/// clock of the test's own.
class SchoolNetwork : public testing::TestWithParam<Engine>, protected TestSchool {
protected:
    static constexpr int Guardians = 30;

    SchoolNetwork() : TestSchool(GetParam()) {
        log.Allow("Refused ");
        log.Allow("HTTP: ");
        ImportFile families;
        for (int i = 0; i < Guardians; ++i) {
            AddFamily(families, fmt::format("g{}", i), fmt::format("s{}", i));
            AddFamily(families, fmt::format("throwaway{}", i), fmt::format("x{}", i));
        }
        Import(store, families);
        for (int i = 0; i < Guardians; ++i) guardians.push_back({classroom, fmt::format("g{}", i)});
    }

    void Wait(std::chrono::microseconds time) { now.microseconds += time.count(); }

    LogWatch log;
    Timestamp now = Timestamp::Now();
    const Server server{store, {.clock = [this] { return now; }}};
    const From classroom{server.Address(), "127.0.0.7"}, elsewhere{server.Address(), "127.0.0.8"};
    std::vector<Device> guardians;
};

INSTANTIATE_TEST_SUITE_P(, SchoolNetwork, testing::Values(Engine::Sqlite, Engine::Postgres));

TEST_P(SchoolNetwork, AStrangerWhoSharesTheClassAddressKeepsNoGuardianOutAndGuessesNoFaster) {
    // Three hundred wrong sign-ins at addresses that have no account lock the network, for guesses at those.
    AllAtOnce(10, [&](int thread) {
        for (int i = 0; i < 30; ++i) classroom.SignIn(fmt::format("nobody{}.{}", thread, i), "guess");
    });
    const Response locked = classroom.SignIn("nobody", "guess");
    EXPECT_EQ(locked.status.error, Throttled);
    EXPECT_THAT(locked.status.message, HasSubstr("Too many wrong passwords from this network: wait 60 minutes"));

    // Three hundred wrong class codes of thirty accounts lock it for those accounts.
    for (int i = 0; i < Guardians; ++i) {
        Device throwaway{classroom, fmt::format("throwaway{}", i)};
        ASSERT_EQ(throwaway.SignIn(), None);
        for (int code = 0; code < 10; ++code) {
            EXPECT_EQ(throwaway.Ask(GetRequest{fmt::format("classCodes/G{}", code)}).status.error, None);
        }
    }
    Wait(6min);
    Device stranger{classroom, "throwaway0"};
    ASSERT_EQ(stranger.SignIn(), None);
    const Response guessed = stranger.Ask(GetRequest{"classCodes/RIZAL"});
    EXPECT_EQ(guessed.status.error, Throttled);
    EXPECT_THAT(guessed.status.message, HasSubstr("Too many wrong class codes from this network"));
    // A new account of the stranger's meets that lock at once, so that new accounts guess no faster than old ones.
    ASSERT_EQ(classroom.Ask({SignUpRequest{"Bago", "bago@example.org", TestPassword}}).status.error, None);
    Device newcomer{classroom, "bago"};
    ASSERT_EQ(newcomer.SignIn(), None);
    EXPECT_EQ(newcomer.Ask(GetRequest{"classCodes/RIZAL"}).status.error, Throttled);

    // Every guardian, on a device that never signed in, still signs in and joins the class.
    for (auto& guardian : guardians) {
        ASSERT_EQ(guardian.SignIn(), None) << guardian.name;
        EXPECT_EQ(guardian.Ask(GetRequest{"classCodes/RIZAL"}).status.error, None);
        EXPECT_EQ(guardian.Ask(CommitRequest{NewStudent("new" + guardian.name, guardian.name).writes}).status.error,
                  None);
    }

    // On a locked network, each account that nobody guessed at has three guesses. Then even the right password is
    // refused on devices that never signed in to the account, the stranger's own included; those that did still do.
    for (const auto& guardian : guardians) {
        int answered = 0;
        for (int i = 0; i < 10; ++i) answered += classroom.SignIn(guardian.name, "guess").status.error != Throttled;
        EXPECT_EQ(answered, 3);
    }
    for (auto& guardian : guardians) {
        EXPECT_EQ(classroom.SignIn(guardian.name, TestPassword).status.error, Throttled);
        EXPECT_EQ(classroom.SignIn(guardian.name, TestPassword, stranger.mark).status.error, Throttled);
        EXPECT_EQ(guardian.SignIn(), None) << guardian.name;
        EXPECT_EQ(guardian.Ask(GetRequest{"users/" + guardian.name}).status.error, None);
    }
    EXPECT_EQ(elsewhere.SignIn("g0", TestPassword).status.error, None);

    // A known device has ten tries of its own; then it waits, and nothing else does.
    Device& ana = guardians.front();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ana.SignIn("guess"), Unauthenticated);
    const Response waits = classroom.SignIn(ana.name, TestPassword, ana.mark);
    EXPECT_EQ(waits.status.error, Throttled);
    EXPECT_THAT(waits.status.message, HasSubstr("this device must wait 5 minutes"));
    EXPECT_EQ(guardians[1].SignIn(), None);

    Wait(1h);
    EXPECT_EQ(classroom.SignIn("g0", TestPassword).status.error, None);
    EXPECT_EQ(stranger.Ask(GetRequest{"classCodes/RIZAL"}).status.error, None);
}

TEST_P(SchoolNetwork, AStrangerHoldsOnlyASmallShareOfTheBudgetForBodiesAndOneAddressOnlyItsOwn) {
    // Answers of more than 64 KiB need the budget that the bodies share.
    Device ana{elsewhere, "g0"};
    ASSERT_EQ(ana.SignIn(), None);
    Batch large;
    for (int i = 0; i < 6; ++i)
        large.Set(fmt::format("students/s0/progress/p{}", i), {{"text", std::string(30'000, 'x')}});
    ASSERT_EQ(ana.Ask(CommitRequest{large.writes}).status.error, None);
    const auto readProgress = [&] { return ana.Ask(Query("students/s0/progress")).status; };

    Device classmate{classroom, "throwaway0"};
    ASSERT_EQ(classmate.SignIn(), None);
    for (const std::string token : {"", "forged", classmate.token.c_str()}) {
        const auto head = fmt::format(
            "POST /v1/commit HTTP/1.1\r\nHost: school\r\nContent-Type: application/json\r\nAuthorization: Bearer {}"
            "\r\nContent-Length: 262000\r\n\r\n",
            token);
        const auto refusedBefore = log.Count("no room");
        std::deque<RawClient> hoarders;
        for (int i = 0; i < 250; ++i) {
            hoarders.emplace_back(server.Address(), "127.0.0.7").Send(head + std::string(200'000, ' '));
        }
        // Once they are refused, the budget has been taken as far as they may take it.
        WaitFor("the hoarders to be refused", [&] { return log.Count("no room") >= refusedBefore + 50; });
        EXPECT_EQ(readProgress().message, "") << token;
        hoarders.clear();
    }
}

}  // namespace
}  // namespace salita
