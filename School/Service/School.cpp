#include "Service/School.h"

#include "Cloud/Model/Validation.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Service/DocumentRequests.h"
#include "Store/Secrets.h"

namespace salita {
namespace {

constexpr auto Password = AccountTable::Secret::Password;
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
Response AnswerSignedIn(Store& store, const School::Clock& clock, const std::string& token, const Body& body) {
    Response response;
    const auto work = [&](Tables& tables) {
        const Timestamp now = clock();
        if (const auto uid = tables.accounts.FindSessionUid(token, now)) {
            Access access{tables, *uid, now};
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

Response TooManyWrongPasswords() {
    return Response::Failure(CloudError::Throttled, "Too many wrong passwords. Try again in five minutes.");
}

}  // namespace

Response School::Handle(const Request& request) {
    const Overloaded answer{
        [&](const CheckRequest&) { return Check(); },
        [&](const SignUpRequest& signUp) { return SignUp(signUp); },
        [&](const SignInRequest& signIn) { return SignIn(signIn); },
        [&](const SignOutRequest&) { return SignOut(request.token); },
        [&](const auto& body) { return AnswerSignedIn(store, clock, request.token, body); },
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

Response School::Check() {
    store.Read([](Tables&) {});
    return {};
}

Response School::SignUp(const SignUpRequest& request) {
    const auto name = Trim(request.fullName);
    const auto email = NormalEmail(request.email);
    if (name.empty()) throw BadInput("Please enter your name.");
    if (Decode(name).size() > LongestName) throw BadInput("The name can have at most 200 characters.");
    if (!email) throw BadInput("Please enter an email address, such as ana@example.org.");
    RequireLongPassword(request.password);

    const Account account{RandomId(), *email, HashPassword(request.password)};
    bool isTaken = false;
    store.Write([&](Tables& tables) {
        isTaken = tables.accounts.Find(*email).has_value();
        if (isTaken) return;
        tables.accounts.Add(account);
        tables.documents.Put({.path = CloudPath({"users", account.uid})},
                             {{"role", "parent"}, {"fullName", name}, {"email", *email}, {"createdAt", clock()}});
    });
    if (isTaken) return Response::Failure(CloudError::AlreadyExists, "This email address already has an account.");
    return {.user = {account.uid, account.email}};
}

Response School::SignIn(const SignInRequest& request) {
    std::optional<Account> account;
    bool mayGuess = true;
    store.Read([&](Tables& tables) {
        account = tables.accounts.Find(request.email);
        mayGuess = !account || tables.accounts.MayGuess(account->uid, Password, clock());
    });
    if (!mayGuess) return TooManyWrongPasswords();
    if (!account) {
        HashPassword(request.password);  // takes as long as a wrong password does
        return WrongPassword();
    }

    // The check is too slow for a transaction, so what may have changed meanwhile is looked at again.
    const bool matches = PasswordMatches(account->passwordHash, request.password);
    Response response;
    store.Write([&](Tables& tables) {
        if (!tables.accounts.MayGuess(account->uid, Password, clock())) {
            response = TooManyWrongPasswords();
        } else if (matches && tables.accounts.Find(account->email) == account) {
            response = {.user = {account->uid, account->email}};
            response.token = tables.accounts.OpenSession(account->uid, clock());
        } else {
            tables.accounts.CountWrongGuess(account->uid, Password, clock());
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
