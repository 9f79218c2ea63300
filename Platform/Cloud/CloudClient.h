#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "Cloud/Model/Transport.h"
#include "Core/Ref.h"
#include "Core/Service.h"

namespace salita {

/// A status and, on success, what was asked for.
template <class T>
struct CloudResult : CloudStatus {
    T value{};
};

/// Whose completion it is: `this`, a `Ref`, or `NoOwner`. A completion is dropped if its owner is gone; the request is
/// still carried out.
class CloudOwner {
public:
    CloudOwner() = default;
    CloudOwner(Referable* owner) : owner(Ref<Referable>(owner)) {}
    template <class T>
    CloudOwner(const Ref<T>& owner) : owner(Ref<Referable>(owner)) {}

    bool IsGone() const { return owner && !owner->Get(); }

private:
    std::optional<Ref<Referable>> owner;
};

/// For static services: the completion always runs.
inline const CloudOwner NoOwner;

/// What the body of a transaction reads and writes through. Its writes happen only if nothing it read has changed.
class Transaction : public Batch {
public:
    virtual ~Transaction() = default;

    /// Waits for the document. A read that fails gives a missing document, and fails the transaction.
    virtual Document Get(std::string path) = 0;
};

/// A new, globally unique id of 32 hexadecimal digits. It does not come from the game's random source, which can be
/// seeded: no two devices may ever make the same id.
std::string NewUniqueId();

/// The game's one way to its school. No call blocks; requests are applied in the order made; each completion runs
/// once, on the main thread, from `DeliverCompletions`, and may be empty. Main thread only.
///
///     CloudClient::Current().Get(CloudPath({"users", uid}), this, [this](const CloudResult<Document>& user) {
///         if (!user.Ok()) return Log::Error("Reading the user failed: {}", user.message);
///         ShowMessage(user.value.Text("fullName"));
///     });
class CloudClient : public Service<CloudClient> {
public:
    using Duration = std::chrono::duration<double>;
    using Done = std::function<void(const CloudStatus&)>;
    template <class T>
    using DoneWith = std::function<void(const CloudResult<T>&)>;

    explicit CloudClient(std::unique_ptr<Transport> transport);

    /// Gives up what is still under way. Call `WaitUntilIdle` first to let writes finish.
    ~CloudClient();

    /// The start-up check: whether the client's own services are in place (`Transport::CheckDependencies`). It does
    /// not ask the school, which may be out of reach now and back later. `CloudStatus::Name` names the outcome.
    void CheckDependencies(CloudOwner owner, Done done);

    /// Gives the account to name on the login screen, or nothing unless the school is the demo school.
    void FindDemoAccount(CloudOwner owner, std::function<void(const std::optional<DemoAccount>&)> done);

    void SignIn(std::string email, std::string password, CloudOwner owner, DoneWith<CloudUser> done);

    /// `deviceMark` is the mark that the last right sign-in on this device gave (`CloudUser::deviceMark`), or "".
    void SignIn(std::string email, std::string password, std::string deviceMark, CloudOwner owner,
                DoneWith<CloudUser> done);

    /// Requests made before this still go out as the guardian's.
    void SignOut();
    const std::optional<CloudUser>& CurrentUser() const;

    /// Where a browser finds the sign-up page of this school; empty when it cannot be served.
    std::string SignUpAddress();

    /// A missing document is a success: see `Document::Exists`.
    void Get(std::string path, CloudOwner owner, DoneWith<Document> done);
    void Find(Query query, CloudOwner owner, DoneWith<std::vector<Document>> done);

    /// Single writes, as `Batch` describes them.
    void Set(std::string path, Fields fields, CloudOwner owner, Done done);
    void Merge(std::string path, Fields fields, CloudOwner owner, Done done);
    void Update(std::string path, Fields fields, CloudOwner owner, Done done);
    void Delete(std::string path, CloudOwner owner, Done done);
    void Commit(Batch batch, CloudOwner owner, Done done);

    /// Runs `body` on the client's own thread, and again after each conflict, so it must use only values that it
    /// captured by copy. `done` gets what the committed run returned.
    void RunTransaction(std::function<Value(Transaction&)> body, CloudOwner owner, DoneWith<Value> done);

    /// Once a frame: fails the requests whose time is up, and runs the completions that are due.
    void DeliverCompletions();

    /// Waits, in real time, until every request has its answer, and says whether they have. Returns false at once
    /// while a test holds a request back. Runs no completion.
    bool WaitUntilIdle(Duration limit);

    /// Whether any completion is still to be delivered.
    bool HasPending() const;

    /// How long after it was made a request without an answer fails. 10 s unless set.
    void SetTimeout(Duration timeout);

    /// Measures the time-out on another clock than the real one, such as a playtest's.
    void SetClock(std::function<Duration()> now);

private:
    class Worker;

    std::unique_ptr<Worker> worker;
    std::optional<CloudUser> user;
    int signOuts = 0;
};

}  // namespace salita
