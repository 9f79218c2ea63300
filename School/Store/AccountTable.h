#pragma once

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

/// Accounts, their sessions and their wrong guesses, within one transaction.
class AccountTable {
public:
    enum class Secret { Password, ClassCode };

    explicit AccountTable(SqlConnection& sql) : sql(sql) {}

    std::optional<Account> Find(std::string_view typedEmail);
    std::vector<Account> All();
    void Add(const Account& account);

    /// Its sessions and wrong guesses go with it.
    void Remove(const std::string& uid);

    /// Returns the new session's token, of which only a hash is kept.
    std::string OpenSession(const std::string& uid, Timestamp now);
    std::optional<std::string> FindSessionUid(const std::string& token, Timestamp now);
    void CloseSession(const std::string& token);

    /// After ten wrong guesses an account must wait until five minutes have passed since the first of them.
    bool MayGuess(const std::string& uid, Secret secret, Timestamp now);
    void CountWrongGuess(const std::string& uid, Secret secret, Timestamp now);

private:
    SqlConnection& sql;
};

}  // namespace salita
