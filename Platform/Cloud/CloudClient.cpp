/*
 * Carries out requests to the school on one background thread and reports the answers where
 * DeliverCompletions is called, on the main thread. A request is split in two: a Job, shared with
 * the thread, holds the work and the answer, while a Call stays with the main thread and holds the
 * owner and the completion. Jobs run, and are reported, in the order in which they were added. The
 * token lives on the background thread and passes from one job to the next, while the main thread
 * keeps the current user.
 */
#include "Cloud/CloudClient.h"

#include <fmt/core.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

namespace salita {
namespace {

using namespace std::chrono_literals;

/// What a job on the client's thread talks through.
struct Line {
    Transport& transport;
    // A reference to the thread's one token, so what a sign-in or sign-out changes holds for the
    // jobs after it.
    std::string& token;
    compat::stop_token giveUp;

    /// A request that was reported as failed before its turn came is never sent.
    Response Ask(decltype(Request::body) body) const {
        if (giveUp.stop_requested()) return Response::Failure(CloudError::TimedOut, "The request was given up.");
        return transport.Exchange({std::move(body), token}, giveUp);
    }
};

/// One run of a transaction's body.
class Attempt : public Transaction {
public:
    explicit Attempt(const Line& line) : line(line) {}

    Document Get(std::string path) override {
        // After a failed read the body runs on, but its further reads are not sent and give empty
        // documents. Commit then returns that first failure and sends nothing.
        Response read = failure.Ok() ? line.Ask(GetRequest{path}) : Response{failure};
        failure = read.status;
        if (!failure.Ok() || read.documents.empty()) return {.path = std::move(path)};
        // A path that is read twice keeps the version of its first read, so a change between the
        // two reads still counts as a conflict.
        readVersions.emplace(std::move(path), read.documents.front().version);
        return std::move(read.documents.front());
    }

    Response Commit() {
        if (!failure.Ok()) return {failure};
        return line.Ask(CommitRequest{std::move(writes), std::move(readVersions)});
    }

private:
    const Line& line;
    std::map<std::string, std::int64_t> readVersions;
    CloudStatus failure;
};

/// Clients that collided wait for different, growing times, so that each gets its turn.
void BackOff(int conflicts) {
    std::random_device random;
    // In microseconds, doubling up to a ceiling: at most 1 ms after the first conflict, 2 ms after
    // the second, and 64 ms from the seventh on.
    const int longest = 1000 << std::min(conflicts, 6);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, longest)(random)));
}

CloudClient::Duration RealTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

/// Carries out jobs one after another on a thread of its own, and keeps their completions for the main thread.
class CloudClient::Worker {
public:
    using Work = std::function<Response(const Line&)>;
    using Completion = std::function<void(Response&)>;

    explicit Worker(std::unique_ptr<Transport> transport) : transport(std::move(transport)) {}

    ~Worker() {
        // The loop ends after the job under way, and giving up the calls lets that job end early
        // instead of holding up the join.
        thread.request_stop();
        for (auto& call : calls) call.job->giveUp.request_stop();
        // The thread waits without its stop token, since not every library can wait on one, so it is woken here.
        const std::scoped_lock lock(mutex);
        // Done under the mutex. Otherwise the thread could find nothing to do, miss this call and
        // then sleep for good, and the join would not return.
        changed.notify_all();
    }

    /// A job that is not `isTimed` waits for its turn however long the jobs before it take, which have their own
    /// time-outs.
    void Add(Work work, CloudOwner owner, Completion completion, bool isTimed = true) {
        auto job = std::make_shared<Job>(std::move(work));
        // The calls belong to the main thread and need no lock here; the queue is shared and does.
        calls.push_back({job, std::move(owner), std::move(completion), now(), isTimed});
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(job));
        }
        // The thread starts with the first job, so a client that is never asked anything has none.
        if (!thread.joinable()) thread = compat::jthread([this](compat::stop_token stop) { Run(stop); });
        changed.notify_all();
    }

    void Ask(decltype(Request::body) body, CloudOwner owner, Completion completion) {
        Add([body = std::move(body)](const Line& line) mutable { return line.Ask(std::move(body)); }, std::move(owner),
            std::move(completion));
    }

    void Deliver() {
        // What a completion asks for is reported in a later frame, however fast the school is.
        for (auto due = TakeDue(); auto& call : due) {
            // The owner is tested just before its own completion, since an earlier one in the same
            // round may have ended it.
            if (call.completion && !call.owner.IsGone()) call.completion(*call.job->answer);
        }
    }

    bool WaitUntilIdle(Duration limit) {
        const auto end = RealTime() + limit;
        std::unique_lock lock(mutex);
        // Idle means that the thread has answered its jobs. Their completions still wait for the
        // next delivery.
        while (!queue.empty()) {
            // While the transport is held, the front job is not waited for unless it was given up,
            // so this returns at once and does not use up the limit.
            const bool isHeld = transport->IsHeld() && !queue.front()->giveUp.stop_requested();
            if (isHeld || RealTime() >= end) return false;
            // Waits in short slices, so that a hold or the end of the limit is noticed without a
            // notification.
            changed.wait_for(lock, 1ms);
        }
        return true;
    }

    bool HasPending() const { return !calls.empty(); }

    const std::unique_ptr<Transport> transport;
    Duration timeout = 10s;
    std::function<Duration()> now = RealTime;

private:
    struct Job {
        explicit Job(Work work) : work(std::move(work)) {}

        Work work;
        compat::stop_source giveUp;
        std::optional<Response> answer;  // set once, under the mutex
    };

    /// The main thread's half of a job.
    struct Call {
        std::shared_ptr<Job> job;
        CloudOwner owner;
        Completion completion;
        Duration madeAt;
        bool isTimed;
    };

    std::vector<Call> TakeDue() {
        std::vector<Call> due;
        const std::scoped_lock lock(mutex);
        // Stops at the first call that has neither an answer nor run out of time. Calls behind it
        // wait even if they are due, which keeps completions in order.
        for (; !calls.empty(); calls.pop_front()) {
            Call& call = calls.front();
            if (!call.job->answer) {
                // Time in the queue counts, as it runs from when the call was added. With the
                // default of 10 s, a call made at 5 s is reported as failed by the first delivery
                // from 15 s on.
                if (!call.isTimed || now() - call.madeAt < timeout) break;
                call.job->answer = Response::Failure(CloudError::TimedOut, "The school did not answer in time.");
                // The job may still be queued or under way, and the thread's share in it keeps it
                // alive after the call is gone.
                call.job->giveUp.request_stop();
            }
            due.push_back(std::move(call));
        }
        return due;
    }

    void Run(compat::stop_token stop) {
        std::string token;
        std::unique_lock lock(mutex);
        const auto isWanted = [&] { return !queue.empty() || stop.stop_requested(); };
        for (changed.wait(lock, isWanted); !stop.stop_requested(); changed.wait(lock, isWanted)) {
            // The job stays at the front until its answer is stored, so that WaitUntilIdle does
            // not take the queue for empty while it runs.
            const auto job = queue.front();
            // The main thread must be able to add jobs and collect answers during a slow exchange.
            lock.unlock();
            Response answer = Perform(*job, token);
            lock.lock();
            // A call that has timed out already has an answer, which a completion may be reading
            // without the lock. The late one is dropped.
            if (!job->answer) job->answer = std::move(answer);
            queue.pop_front();
            changed.notify_all();
        }
    }

    Response Perform(Job& job, std::string& token) {
        // An exception that left the thread would end the program, so it becomes a failed answer.
        try {
            return job.work({*transport, token, job.giveUp.get_token()});
        } catch (const std::exception& error) {
            return Response::Failure(CloudError::Unavailable, error.what());
        }
    }

    std::deque<Call> calls;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::shared_ptr<Job>> queue;  // the front one is under way
    // The last member, so it is destroyed first: it is joined while the queue, the mutex and the
    // transport still exist.
    compat::jthread thread;
};

std::string NewUniqueId() {
    std::random_device random;
    // Four random 32-bit numbers, padded with zeros, so the result is always 32 hexadecimal
    // digits.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

CloudClient::CloudClient(std::unique_ptr<Transport> transport)
    : worker(std::make_unique<Worker>(std::move(transport))) {}

CloudClient::~CloudClient() = default;

void CloudClient::CheckDependencies(CloudOwner owner, Done done) {
    // On the client's thread, where the transport is used, but without a time-out: the check goes to no school.
    const auto work = [](const Line& line) { return Response{line.transport.CheckDependencies()}; };
    const auto report = [done = std::move(done)](Response& answer) {
        if (done) done(answer.status);
    };
    constexpr bool isTimed = false;
    worker->Add(work, std::move(owner), report, isTimed);
}

void CloudClient::FindDemoAccount(CloudOwner owner, std::function<void(const std::optional<DemoAccount>&)> done) {
    const auto found = std::make_shared<std::optional<DemoAccount>>();
    const auto work = [found](const Line& line) {
        *found = line.transport.FindDemoAccount();
        return Response();
    };
    worker->Add(work, std::move(owner), [found, done = std::move(done)](Response& answer) {
        // The result is read on success alone. After a time-out the thread may still be writing
        // it.
        if (done) done(answer.status.Ok() ? *found : std::nullopt);
    });
}

void CloudClient::SignIn(std::string email, std::string password, CloudOwner owner, DoneWith<CloudUser> done) {
    SignIn(std::move(email), std::move(password), "", std::move(owner), std::move(done));
}

void CloudClient::SignIn(std::string email, std::string password, std::string deviceMark, CloudOwner owner,
                         DoneWith<CloudUser> done) {
    const auto work =
        [request = SignInRequest{std::move(email), std::move(password), std::move(deviceMark)}](const Line& line) {
            Response answer = line.Ask(request);
            // A sign-in that was given up by now leaves the token as it was, so later requests do
            // not run as a user whose sign-in was reported as failed.
            if (answer.status.Ok() && !line.giveUp.stop_requested()) line.token = std::exchange(answer.token, "");
            answer.user.deviceMark = std::exchange(answer.device, "");
            return answer;
        };
    // Added without an owner, since the completion must record the user even when whoever asked is
    // gone; the owner guards `done` alone. The count of sign-outs is taken now: if it is 0 here
    // and 1 when the answer comes, the user has signed out meanwhile and is not set again.
    worker->Add(work, NoOwner, [this, owner, done = std::move(done), signOutsBefore = signOuts](Response& answer) {
        if (answer.status.Ok() && signOuts == signOutsBefore) user = CloudUser{answer.user.uid, answer.user.email};
        if (done && !owner.IsGone()) done({answer.status, answer.user});
    });
}

void CloudClient::SignOut() {
    // The user is gone at once, but the token goes in its turn, so requests queued earlier are
    // still sent with it.
    user.reset();
    ++signOuts;
    const auto work = [](const Line& line) {
        if (line.token.empty()) return Response();
        // The token is taken out before the request is sent, so even a sign-out that fails leaves
        // none for later jobs.
        return line.transport.Exchange({SignOutRequest{}, std::exchange(line.token, "")}, line.giveUp);
    };
    worker->Add(work, NoOwner, {});
}

const std::optional<CloudUser>& CloudClient::CurrentUser() const {
    return user;
}

std::string CloudClient::SignUpAddress() {
    return worker->transport->SignUpAddress();
}

void CloudClient::Get(std::string path, CloudOwner owner, DoneWith<Document> done) {
    worker->Ask(GetRequest{std::move(path)}, std::move(owner), [done = std::move(done)](Response& answer) {
        if (done) done({answer.status, answer.documents.empty() ? Document() : std::move(answer.documents.front())});
    });
}

void CloudClient::Find(Query query, CloudOwner owner, DoneWith<std::vector<Document>> done) {
    worker->Ask(std::move(query), std::move(owner), [done = std::move(done)](Response& answer) {
        if (done) done({answer.status, std::move(answer.documents)});
    });
}

void CloudClient::Set(std::string path, Fields fields, CloudOwner owner, Done done) {
    Commit(Batch().Set(std::move(path), std::move(fields)), std::move(owner), std::move(done));
}

void CloudClient::Merge(std::string path, Fields fields, CloudOwner owner, Done done) {
    Commit(Batch().Merge(std::move(path), std::move(fields)), std::move(owner), std::move(done));
}

void CloudClient::Update(std::string path, Fields fields, CloudOwner owner, Done done) {
    Commit(Batch().Update(std::move(path), std::move(fields)), std::move(owner), std::move(done));
}

void CloudClient::Delete(std::string path, CloudOwner owner, Done done) {
    Commit(Batch().Delete(std::move(path)), std::move(owner), std::move(done));
}

void CloudClient::Commit(Batch batch, CloudOwner owner, Done done) {
    worker->Ask(CommitRequest{std::move(batch.writes)}, std::move(owner), [done = std::move(done)](Response& answer) {
        if (done) done(answer.status);
    });
}

void CloudClient::RunTransaction(std::function<Value(Transaction&)> body, CloudOwner owner, DoneWith<Value> done) {
    constexpr int MostConflicts = 50;
    const auto result = std::make_shared<Value>();
    const auto work = [result, body = std::move(body)](const Line& line) {
        for (int conflicts = 0;; ++conflicts) {
            // Each run starts with no reads or writes from the one before. The body runs on the
            // client's thread, perhaps many times, so it must bear being repeated.
            Attempt attempt(line);
            *result = body(attempt);
            Response answer = attempt.Commit();
            // Other errors are returned at once. A conflict is retried up to 50 times, so the body
            // runs at most 51 times.
            if (answer.status.error != CloudError::Conflict || conflicts == MostConflicts) return answer;
            BackOff(conflicts);
        }
    };
    worker->Add(work, std::move(owner), [result, done = std::move(done)](Response& answer) {
        if (done) done({answer.status, answer.status.Ok() ? *result : Value()});
    });
}

void CloudClient::DeliverCompletions() {
    worker->Deliver();
}

bool CloudClient::WaitUntilIdle(Duration limit) {
    return worker->WaitUntilIdle(limit);
}

bool CloudClient::HasPending() const {
    return worker->HasPending();
}

void CloudClient::SetTimeout(Duration timeout) {
    // Read at each delivery, so it also applies to calls that are already waiting.
    worker->timeout = timeout;
}

void CloudClient::SetClock(std::function<Duration()> now) {
    // Used for the time-outs of calls alone; WaitUntilIdle keeps to real time.
    worker->now = std::move(now);
}

}  // namespace salita
