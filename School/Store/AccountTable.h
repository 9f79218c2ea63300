#pragma once

#include <chrono>

#include "Cloud/Model/Value.h"
#include "Store/SqlConnection.h"

namespace salita {

struct Account {
    std::string uid;
    std::string email;  // as `NormalEmail` gives it
    std::string passwordHash;

    bool operator==(const Account&) const = default;
};

/// The address trimmed and in lower case; nothing for a text that cannot be one.
std::optional<std::string> NormalEmail(std::string_view typed);

/// Throws `BadInput` for a password that is too short to be chosen.
void RequireLongPassword(std::string_view password);

/// At most `most` attempts of one kind by one client within `window`, which begins at the first of them.
struct Throttle {
    std::string_view kind;
    std::int64_t most;
    std::chrono::microseconds window;
};

/// Accounts, their sessions and the attempts that are throttled, within one transaction.
class AccountTable {
public:
    explicit AccountTable(SqlConnection& sql) : sql(sql) {}

    std::optional<Account> Find(std::string_view typedEmail);
    std::vector<Account> All();
    void Add(const Account& account);

    /// Its sessions, known devices and counts of attempts go with it.
    void Remove(const std::string& uid);

    /// Returns the new session's token, of which only a hash is kept. The account's oldest sessions end beyond a number
    /// that a family never reaches, unless `isNearBound` says, from `IsNearSessionBound`, that they need not be sought.
    std::string OpenSession(const std::string& uid, Timestamp now, bool isNearBound = true);

    /// Whether the account has so many sessions that the next few sign-ins, made at once, could pass the bound. Looked
    /// at before the sign-in's transaction, so that the single writer need not.
    bool IsNearSessionBound(const std::string& uid);
    std::optional<std::string> FindSessionUid(const std::string& token, Timestamp now);
    void CloseSession(const std::string& token);

    /// After a right sign-in on a device that sent `mark`: the mark that the device is to keep and send with its next
    /// sign-in. A mark of the form that the school gives is kept, and now names this account too; any other is
    /// replaced. Only a hash of it is kept, for a year from its last sign-in, and the account's oldest devices give way
    /// beyond a number that a family never reaches.
    std::string RememberDevice(const std::string& uid, const std::string& mark, Timestamp now);

    /// Whether a right sign-in to the account has been made on the device that keeps `mark`.
    bool IsKnownDevice(const std::string& mark, const std::string& uid, Timestamp now);

    /// Whether `RememberDevice` would keep `mark` and change nothing, since the device was remembered today.
    bool IsFreshDevice(const std::string& mark, const std::string& uid, Timestamp now);

    /// How long `who` (an account's uid, or a client's address) must wait before the next attempt; zero when it need
    /// not. An account's attempts go with it.
    std::chrono::microseconds WaitBefore(const std::string& who, const Throttle& throttle, Timestamp now);
    std::int64_t CountAttempts(const std::string& who, const Throttle& throttle, Timestamp now);
    void CountAttempt(const std::string& who, const Throttle& throttle, Timestamp now, std::int64_t more = 1);
    void ForgetAttempts(const std::string& who, const Throttle& throttle);

    /// Sessions, known devices and counts of attempts that have ended.
    void ForgetExpired(Timestamp now);

private:
    SqlConnection& sql;
};

}  // namespace salita
