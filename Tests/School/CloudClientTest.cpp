/*
 * Drives a cloud client against an in-process school, through a transport that can hold or fail
 * requests and with a clock that the tests move by hand. SetCoins queues a write, and its outcome
 * becomes a line in a shared list once completions are delivered. A test therefore injects its
 * faults before it asks, then delivers or settles, then compares the list and the store.
 */
#include "School/SchoolTest.h"
#include "Support/FaultyTransport.h"

namespace salita {
namespace {

using namespace std::chrono_literals;
using Fault = FaultyTransport::Fault;

const std::string Current = "students/a1/progress/current";

class CloudClientTest : public testing::Test, protected TestSchool {
protected:
    // The clock is set before the first request, so that time-outs follow the test's time.
    // Settling here finishes the sign-in before a test injects faults, which would otherwise hit
    // the sign-in instead of the test's own requests.
    CloudClientTest() {
        client.SetClock([this] { return now; });
        client.SignIn("ana@example.org", TestPassword, NoOwner, {});
        Settle(client);
    }

    void SetCoins(int coins, CloudOwner owner = NoOwner) {
        client.Set(Current, {{"coins", coins}}, owner, [this, coins](const CloudStatus& status) {
            reports.push_back(fmt::format("{} {}", coins, status.Ok() ? "saved" : status.Name()));
        });
    }

    School school{store};
    // The client below takes ownership of this transport. The plain pointer stays for injecting
    // faults and counting requests, and must be neither deleted nor used once the client is gone.
    FaultyTransport* network = new FaultyTransport(InProcess(school));
    CloudClient client{std::unique_ptr<Transport>(network)};
    CloudClient::Duration now = 0s;
    std::vector<std::string> reports;
};

TEST_F(CloudClientTest, RequestsKeepTheirOrderAndReportOnlyWhenDelivered) {
    network->Inject(Fault::Hold);
    network->Inject(Fault::Fail, 2);
    for (int coins : {1, 2, 3}) SetCoins(coins);
    // The held first write keeps the client from becoming idle, and the two behind it may not
    // overtake it.
    EXPECT_FALSE(client.WaitUntilIdle(1h));
    client.DeliverCompletions();
    EXPECT_FALSE(Stored(store, Current).Exists());

    network->Release();
    EXPECT_TRUE(client.WaitUntilIdle(1h));
    // Being idle means that the requests are done, not that their completions have run: those wait
    // for delivery. The second delivery must not repeat a report.
    EXPECT_THAT(reports, ElementsAre());
    client.DeliverCompletions();
    client.DeliverCompletions();
    EXPECT_THAT(reports, ElementsAre("1 saved", "2 Unavailable", "3 saved"));
    EXPECT_EQ(Stored(store, Current).Int("coins"), 3);
}

TEST_F(CloudClientTest, AHeldRequestThatWasReleasedBeforeItCameGoesThrough) {
    network->Inject(Fault::Hold);
    network->Release();  // as when a test releases it before the client's thread has reached it
    SetCoins(1);
    EXPECT_TRUE(client.WaitUntilIdle(1h));
    Settle(client);
    EXPECT_THAT(reports, ElementsAre("1 saved"));
}

TEST_F(CloudClientTest, AWriteOutlivesItsOwnerButItsCompletionDoesNot) {
    auto screen = std::make_unique<Referable>();
    SetCoins(7, screen.get());
    // The owner goes before anything is delivered, so the report is dropped while the write itself
    // still reaches the store.
    screen.reset();
    Settle(client);
    EXPECT_THAT(reports, ElementsAre());
    EXPECT_EQ(Stored(store, Current).Int("coins"), 7);
}

TEST_F(CloudClientTest, ARequestWithoutAnAnswerFailsAfterTenSecondsAndLaterOnesGoOn) {
    network->Inject(Fault::Hold);
    SetCoins(1);
    SetCoins(2);
    client.WaitUntilIdle(1h);
    now += 9.9s;
    client.CheckDependencies(NoOwner, [&](const CloudStatus& status) { reports.emplace_back(status.Name()); });
    client.DeliverCompletions();
    EXPECT_THAT(reports, ElementsAre());

    // The clock now stands at 10.1 s. Both writes were asked at 0 s and are past the limit, though
    // only the first was held; the check asked at 9.9 s still succeeds.
    now += 0.2s;
    client.DeliverCompletions();
    Settle(client);
    EXPECT_THAT(reports, ElementsAre("1 TimedOut", "2 TimedOut", "Available"));
    EXPECT_FALSE(Stored(store, Current).Exists());
}

TEST_F(CloudClientTest, TheStartUpCheckAsksNoSchoolAndOutwaitsTheRequestsBeforeIt) {
    network->Inject(Fault::Hold);
    SetCoins(1);
    client.WaitUntilIdle(1h);
    network->InjectAlways(Fault::Fail);
    // Counted after the wait, so that the held write is not mistaken for a request made by the
    // check.
    const auto asked = network->Requests().size();
    client.CheckDependencies(NoOwner, [&](const CloudStatus& status) { reports.emplace_back(status.Name()); });
    now += 10.5s;
    client.DeliverCompletions();
    Settle(client);
    EXPECT_THAT(reports, ElementsAre("1 TimedOut", "Available"));
    EXPECT_EQ(network->Requests().size(), asked);
}

TEST_F(CloudClientTest, ATransactionWhoseReadFailsWritesNothing) {
    network->Inject(Fault::Fail);
    const auto body = [](Transaction& transaction) {
        // If the failed read passed for an empty document, this would store 0 + 1 coins.
        transaction.Set(Current, {{"coins", transaction.Get(Current).Int("coins") + 1}});
        return Value();
    };
    client.RunTransaction(body, NoOwner, [&](const CloudStatus& status) { reports.emplace_back(status.Name()); });
    Settle(client);
    EXPECT_THAT(reports, ElementsAre("Unavailable"));
    EXPECT_FALSE(Stored(store, Current).Exists());
}

TEST_F(CloudClientTest, SigningOutEndsEvenASignInThatIsUnderWay) {
    EXPECT_EQ(client.CurrentUser().value().uid, "ana");
    SetCoins(1);
    client.SignIn("ana@example.org", TestPassword, NoOwner, {});
    client.SignOut();
    SetCoins(2);
    // The first write was asked while ana was signed in and is saved. The sign-in queued behind it
    // must not bring her back after SignOut, and the second write has no user.
    Settle(client);
    EXPECT_FALSE(client.CurrentUser());
    EXPECT_THAT(reports, ElementsAre("1 saved", "2 Unauthenticated"));
}

}  // namespace
}  // namespace salita
