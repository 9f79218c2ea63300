#include "Store/AccountTable.h"

#include <algorithm>
#include <chrono>

#include "Cloud/Model/Validation.h"
#include "Core/Text.h"
#include "Store/Secrets.h"

namespace salita {
namespace {

constexpr std::chrono::microseconds SessionLife = std::chrono::hours(24);
constexpr std::size_t ShortestPassword = 8;
constexpr std::size_t LongestEmail = 254;

}  // namespace

std::optional<std::string> NormalEmail(std::string_view typed) {
    auto email = ToLower(Compose(Trim(typed)));
    const auto at = email.find('@');
    const auto isOdd = [](char32_t c) { return c < ' ' || c == 0x7f || IsWhiteSpace(c); };
    if (at == 0 || at == email.npos || at + 1 == email.size() || at != email.rfind('@')) return std::nullopt;
    if (email.size() > LongestEmail || std::ranges::any_of(Decode(email), isOdd)) return std::nullopt;
    return email;
}

void RequireLongPassword(std::string_view password) {
    if (Decode(Trim(password)).size() < ShortestPassword) throw BadInput("The password needs at least 8 characters.");
}

std::optional<Account> AccountTable::Find(std::string_view typedEmail) {
    const auto email = NormalEmail(typedEmail);
    if (!email) return std::nullopt;
    const auto rows = sql.Run("SELECT uid, password_hash FROM accounts WHERE email = $1", {*email});
    if (rows.empty()) return std::nullopt;
    return Account{rows[0][0], *email, rows[0][1]};
}

std::vector<Account> AccountTable::All() {
    std::vector<Account> accounts;
    for (const auto& row : sql.Run("SELECT uid, email, password_hash FROM accounts ORDER BY uid")) {
        accounts.push_back({row[0], row[1], row[2]});
    }
    return accounts;
}

void AccountTable::Add(const Account& account) {
    sql.Run("INSERT INTO accounts VALUES ($1, $2, $3)", {account.uid, account.email, account.passwordHash});
}

void AccountTable::Remove(const std::string& uid) {
    sql.Run("DELETE FROM accounts WHERE uid = $1", {uid});
    sql.Run("DELETE FROM sessions WHERE uid = $1", {uid});
    sql.Run("DELETE FROM wrong_guesses WHERE uid = $1", {uid});
}

std::string AccountTable::OpenSession(const std::string& uid, Timestamp now) {
    auto token = RandomId() + RandomId();
    sql.Run("DELETE FROM sessions WHERE expires <= $1", {now.microseconds});
    sql.Run("INSERT INTO sessions VALUES ($1, $2, $3)", {Digest(token), uid, now.microseconds + SessionLife.count()});
    return token;
}

std::optional<std::string> AccountTable::FindSessionUid(const std::string& token, Timestamp now) {
    const auto rows =
        sql.Run("SELECT uid FROM sessions WHERE token_hash = $1 AND expires > $2", {Digest(token), now.microseconds});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

void AccountTable::CloseSession(const std::string& token) {
    sql.Run("DELETE FROM sessions WHERE token_hash = $1", {Digest(token)});
}

std::chrono::microseconds AccountTable::WaitBefore(const std::string& who, const Throttle& throttle, Timestamp now) {
    const auto rows =
        sql.Run("SELECT expires FROM wrong_guesses WHERE uid = $1 AND secret = $2 AND guesses >= $3 AND expires > $4",
                {who, throttle.kind, throttle.most, now.microseconds});
    if (rows.empty()) return {};
    return std::chrono::microseconds(std::stoll(rows[0][0]) - now.microseconds);
}

void AccountTable::CountAttempt(const std::string& who, const Throttle& throttle, Timestamp now) {
    sql.Run("DELETE FROM wrong_guesses WHERE uid = $1 AND expires <= $2", {who, now.microseconds});
    sql.Run(
        "INSERT INTO wrong_guesses VALUES ($1, $2, 1, $3)"
        " ON CONFLICT (uid, secret) DO UPDATE SET guesses = wrong_guesses.guesses + 1",
        {who, throttle.kind, now.microseconds + throttle.window.count()});
}

void AccountTable::ForgetExpired(Timestamp now) {
    sql.Run("DELETE FROM sessions WHERE expires <= $1", {now.microseconds});
    sql.Run("DELETE FROM wrong_guesses WHERE expires <= $1", {now.microseconds});
}

}  // namespace salita
