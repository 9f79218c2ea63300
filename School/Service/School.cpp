#include "Service/School.h"

#include "Cloud/Model/Validation.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Service/DocumentRequests.h"
#include "Service/Throttles.h"
#include "Store/Secrets.h"

namespace salita {
namespace {

using namespace Throttles;

constexpr std::size_t LongestName = 200;

bool NeedsWriter(const GetRequest& get) {
    return IsGuess(get.path);
}

bool NeedsWriter(const Query&) {
    return false;
}

bool NeedsWriter(const CommitRequest&) {
    return true;
}

template <class Body>
Response AnswerSignedIn(Store& store, const School::Clock& clock, const Request& request, const std::string& client,
                        const std::string& refusedClassCode, const Body& body) {
    Response response;
    const auto work = [&](Tables& tables) {
        const Timestamp now = clock();
        if (const auto uid = tables.accounts.FindSessionUid(request.token, now)) {
            Access access{tables, *uid, client, now};
            access.refusedClassCode = refusedClassCode;
            response = Answer(access, body);
        } else {
            response = Response::Failure(CloudError::Unauthenticated, "Nobody is signed in, or the sign-in has ended.");
        }
    };
    NeedsWriter(body) ? store.Write(work) : store.Read(work);
    return response;
}

Response WrongPassword() {
    return Response::Failure(CloudError::Unauthenticated, "The email address or the password is wrong.");
}

/// What a right sign-in must write beside its session, looked for before the password is checked, so that the single
/// writer does not look for it. What changes meanwhile is left to the next sign-in: a wrong password counted at that
/// moment, as if it came just after, or the bound of the account's sessions, which allows for several at once.
struct SignInChores {
    bool forgetsWrongPasswords = true;
    bool boundsSessions = true;
    bool remembersDevice = true;
};

SignInChores FindChores(const SignInAttempt& attempt) {
    if (!attempt.account) return {};
    return {.forgetsWrongPasswords = attempt.HasWrongToForget(),
            .boundsSessions = attempt.accounts.IsNearSessionBound(attempt.account->uid),
            .remembersDevice = !attempt.accounts.IsFreshDevice(attempt.mark, attempt.account->uid, attempt.now)};
}

/// Why the sign-in must wait, as its answer; nothing when it need not.
std::optional<Response> Refuse(const SignInAttempt& attempt) {
    auto refusal = attempt.Refusal();
    if (refusal.empty()) return std::nullopt;
    return Response::Failure(CloudError::Throttled, std::move(refusal));
}

std::optional<Response> RefuseSignUp(Tables& tables, const std::string& client, Timestamp now) {
    const auto wait = tables.accounts.WaitBefore(client, SignUpsFromOneAddress, now);
    if (wait.count() <= 0) return std::nullopt;
    return Response::Failure(CloudError::Throttled,
                             WaitMessage("Too many accounts were made from this network", "wait", wait));
}

}  // namespace

Response School::Handle(const Request& request, const std::string& client) {
    const Overloaded answer{
        [&](const CheckRequest&) { return Check(); },
        [&](const SignUpRequest& signUp) { return SignUp(signUp, client); },
        [&](const SignInRequest& signIn) { return SignIn(signIn, client); },
        [&](const SignOutRequest&) { return SignOut(request.token); },
        [&](const auto& body) {
            return AnswerSignedIn(store, clock, request, client, refusedDemo ? refusedDemo->classCode : "", body);
        },
    };
    try {
        Validate(request);
        return std::visit(answer, request.body);
    } catch (const BadInput& error) {
        return Response::Failure(CloudError::Invalid, error.what());
    } catch (const std::exception& error) {
        Log::Error("The school's database failed: {}", error.what());
        return Response::Failure(CloudError::Unavailable, "The school's database is not available.");
    }
}

bool School::IsSignedIn(const std::string& token) {
    bool isSignedIn = false;
    if (!token.empty()) {
        store.Read([&](Tables& tables) { isSignedIn = tables.accounts.FindSessionUid(token, clock()).has_value(); });
    }
    return isSignedIn;
}

/// Whether the database can be written, which every sign-in needs. Sweeping away what has expired may change nothing,
/// and a commit that changes nothing proves nothing.
Response School::Check() {
    store.Write([&](Tables& tables) {
        tables.accounts.ForgetExpired(clock());
        tables.ProveWritable();
    });
    return {};
}

Response School::SignUp(const SignUpRequest& request, const std::string& client) {
    const auto name = Trim(request.fullName);
    const auto email = NormalEmail(request.email);
    if (name.empty()) throw BadInput("Please enter your name.");
    if (Decode(name).size() > LongestName) throw BadInput("The name can have at most 200 characters.");
    if (!email) throw BadInput("Please enter an email address, such as ana@example.org.");
    RequireLongPassword(request.password);

    std::optional<Response> refusal;
    store.Read([&](Tables& tables) { refusal = RefuseSignUp(tables, client, clock()); });
    if (refusal) return *refusal;

    const Account account{RandomId(), *email, HashPassword(request.password)};
    bool isTaken = false;
    store.Write([&](Tables& tables) {
        // The check is too slow for a transaction, so what may have changed meanwhile is looked at again.
        if ((refusal = RefuseSignUp(tables, client, clock()))) return;
        tables.accounts.CountAttempt(client, SignUpsFromOneAddress, clock());
        isTaken = tables.accounts.Find(*email).has_value();
        if (isTaken) return;
        tables.accounts.Add(account);
        tables.accounts.CountAttempt(account.uid, JustMade, clock());
        tables.documents.Put({.path = CloudPath({"users", account.uid})},
                             {{"role", "parent"}, {"fullName", name}, {"email", *email}, {"createdAt", clock()}});
    });
    if (refusal) return *refusal;
    if (isTaken) return Response::Failure(CloudError::AlreadyExists, "This email address already has an account.");
    return {.user = {account.uid, account.email}};
}

Response School::SignIn(const SignInRequest& request, const std::string& client) {
    if (refusedDemo && NormalEmail(request.email) == refusedDemo->email && request.password == refusedDemo->password) {
        return WrongPassword();
    }
    std::optional<Account> account;
    std::optional<Response> refusal;
    SignInChores chores;
    store.Read([&](Tables& tables) {
        account = tables.accounts.Find(request.email);
        const SignInAttempt attempt{tables.accounts, account, client, request.device, clock()};
        refusal = Refuse(attempt);
        if (!refusal) chores = FindChores(attempt);
    });
    if (refusal) return *refusal;

    // An unknown address takes as long as a wrong password does.
    const bool matches =
        account ? PasswordMatches(account->passwordHash, request.password) : (HashPassword(request.password), false);

    // The check is too slow for a transaction, so what may have changed meanwhile is looked at again.
    Response response;
    store.Write([&](Tables& tables) {
        const SignInAttempt attempt{tables.accounts, account, client, request.device, clock()};
        if (auto again = Refuse(attempt)) {
            response = std::move(*again);
        } else if (matches && tables.accounts.Find(account->email) == account) {
            if (chores.forgetsWrongPasswords) attempt.CountRight();
            response = {.user = {account->uid, account->email}};
            response.token = tables.accounts.OpenSession(account->uid, attempt.now, chores.boundsSessions);
            response.device = chores.remembersDevice
                                  ? tables.accounts.RememberDevice(account->uid, request.device, attempt.now)
                                  : request.device;
        } else {
            attempt.CountWrong();
            response = WrongPassword();
        }
    });
    return response;
}

Response School::SignOut(const std::string& token) {
    store.Write([&](Tables& tables) { tables.accounts.CloseSession(token); });
    return {};
}

}  // namespace salita
