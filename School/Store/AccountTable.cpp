/*
 * Keeps accounts, sessions, known devices and throttle counts in four SQL tables, tied together by
 * the account's uid. Tokens and device marks are stored only as digests, so each lookup digests
 * what the client sent and compares that. Sessions, devices and counts carry the time at which
 * they end, and a row whose `expires` equals `now` has ended. Lookups that grant something or
 * impose a wait test that time themselves, so they do not depend on `ForgetExpired` having run.
 */
#include "Store/AccountTable.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "Cloud/Model/Validation.h"
#include "Core/Text.h"
#include "Store/Secrets.h"

namespace salita {
namespace {

// Counted from the sign-in: using a session does not prolong it.
constexpr std::chrono::microseconds SessionLife = std::chrono::hours(24);
constexpr std::chrono::microseconds DeviceMemory = std::chrono::days(365);
constexpr std::chrono::microseconds DeviceRefresh = std::chrono::days(1);

// A family signs in on a few phones, tablets and the website, each of them a few times a day; a script signs in
// thousands of times. The oldest give way, since a tablet that was closed signs in again when it is opened.
constexpr std::int64_t MostSessions = 50;
constexpr std::int64_t MostDevices = 20;

// Sign-ins to one account that a family makes at once, so that a sign-in that finds fewer sessions than the bound less
// these need not look for the oldest. More at once than these leave a few over, which the next sign-in ends.
constexpr std::int64_t SignInsAtOnce = 10;
constexpr std::size_t ShortestPassword = 8;
// In bytes of the normalized address, whereas the password's length is counted in decoded
// characters.
constexpr std::size_t LongestEmail = 254;

}  // namespace

std::optional<std::string> NormalEmail(std::string_view typed) {
    auto email = ToLower(Compose(Trim(typed)));
    const auto at = email.find('@');
    const auto isOdd = [](char32_t c) { return c < ' ' || c == 0x7f || IsWhiteSpace(c); };
    // Exactly one "@", with something on both sides: "@b", "a@" and "a@b@c" all fail, the last
    // because the first and last "@" differ.
    if (at == 0 || at == email.npos || at + 1 == email.size() || at != email.rfind('@')) return std::nullopt;
    if (email.size() > LongestEmail || std::ranges::any_of(Decode(email), isOdd)) return std::nullopt;
    return email;
}

void RequireLongPassword(std::string_view password) {
    // Spaces at the ends do not count, so seven letters between two spaces are too short. The
    // password itself is not altered.
    if (Decode(Trim(password)).size() < ShortestPassword) throw BadInput("The password needs at least 8 characters.");
}

std::optional<Account> AccountTable::Find(std::string_view typedEmail) {
    const auto email = NormalEmail(typedEmail);
    // A text that cannot be an address gives the same answer as an unknown one, without a query.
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

// Stores the address as given, so it must already be in the form of `NormalEmail`; otherwise
// `Find`, which compares exactly, would miss it.
void AccountTable::Add(const Account& account) {
    sql.Run("INSERT INTO accounts VALUES ($1, $2, $3)", {account.uid, account.email, account.passwordHash});
}

void AccountTable::Remove(const std::string& uid) {
    sql.Run("DELETE FROM accounts WHERE uid = $1", {uid});
    sql.Run("DELETE FROM sessions WHERE uid = $1", {uid});
    // Counts kept under a client's address stay, since they belong to no single account.
    sql.Run("DELETE FROM throttle_counts WHERE who = $1", {uid});
    sql.Run("DELETE FROM known_devices WHERE uid = $1", {uid});
}

std::string AccountTable::OpenSession(const std::string& uid, Timestamp now, bool isNearBound) {
    auto token = RandomId() + RandomId();
    // Clears the ended sessions of all accounts, not just this one.
    sql.Run("DELETE FROM sessions WHERE expires <= $1", {now.microseconds});
    sql.Run("INSERT INTO sessions VALUES ($1, $2, $3)", {Digest(token), uid, now.microseconds + SessionLife.count()});
    if (!isNearBound) return token;
    // Sorts the newest first, skips 50 and deletes the rest: with 52 sessions the 2 oldest end.
    // The hash settles ties, so that the choice is definite.
    sql.Run(
        "DELETE FROM sessions WHERE token_hash IN (SELECT token_hash FROM sessions WHERE uid = $1"
        " ORDER BY expires DESC, token_hash LIMIT 1000000 OFFSET $2)",
        {uid, MostSessions});
    return token;
}

bool AccountTable::IsNearSessionBound(const std::string& uid) {
    const auto rows = sql.Run("SELECT COUNT(*) FROM sessions WHERE uid = $1", {uid});
    // True from 40 sessions on (50 less 10). Ended sessions that are still stored count too, which
    // at worst causes a needless search for the oldest.
    return std::stoll(rows.at(0).at(0)) >= MostSessions - SignInsAtOnce;
}

std::optional<std::string> AccountTable::FindSessionUid(const std::string& token, Timestamp now) {
    const auto rows =
        sql.Run("SELECT uid FROM sessions WHERE token_hash = $1 AND expires > $2", {Digest(token), now.microseconds});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

void AccountTable::CloseSession(const std::string& token) {
    sql.Run("DELETE FROM sessions WHERE token_hash = $1", {Digest(token)});
}

std::string AccountTable::RememberDevice(const std::string& uid, const std::string& mark, Timestamp now) {
    const bool isMark = mark.size() == 64 && std::ranges::all_of(mark, [](char c) { return std::isxdigit(c) != 0; });
    // A mark of the right form is kept even when this account has never seen it, so several
    // accounts can share one device, each with its own row.
    auto kept = isMark ? mark : RandomId() + RandomId();
    const auto hash = Digest(kept);
    const auto expires = now.microseconds + DeviceMemory.count();

    // A device that signs in every day is remembered anew once a day.
    const auto rows = isMark
                          ? sql.Run("SELECT expires FROM known_devices WHERE uid = $1 AND mark_hash = $2", {uid, hash})
                          : SqlConnection::Rows();
    // A device remembered at noon expires in 365 days. Six hours later the new expiry less a day
    // is still before the stored one, so nothing is written; after 24 hours the row is renewed.
    if (!rows.empty() && std::stoll(rows[0][0]) > expires - DeviceRefresh.count()) return kept;
    // Also revives a row that has expired but has not been deleted yet.
    sql.Run("INSERT INTO known_devices VALUES ($1, $2, $3) ON CONFLICT (uid, mark_hash) DO UPDATE SET expires = $3",
            {uid, hash, expires});
    // Only a new row can take the account past 20 devices, so a renewal skips the search.
    if (rows.empty()) {
        sql.Run(
            "DELETE FROM known_devices WHERE uid = $1 AND mark_hash IN (SELECT mark_hash FROM known_devices"
            " WHERE uid = $1 ORDER BY expires DESC, mark_hash LIMIT 1000000 OFFSET $2)",
            {uid, MostDevices});
    }
    return kept;
}

bool AccountTable::IsKnownDevice(const std::string& mark, const std::string& uid, Timestamp now) {
    if (mark.empty()) return false;
    return !sql.Run("SELECT 1 FROM known_devices WHERE uid = $1 AND mark_hash = $2 AND expires > $3",
                    {uid, Digest(mark), now.microseconds})
                .empty();
}

bool AccountTable::IsFreshDevice(const std::string& mark, const std::string& uid, Timestamp now) {
    if (mark.empty()) return false;
    // The same threshold as in `RememberDevice`; the two must change together, or this would
    // promise that nothing is written when something is.
    const auto sinceRefresh = now.microseconds + DeviceMemory.count() - DeviceRefresh.count();
    return !sql.Run("SELECT 1 FROM known_devices WHERE uid = $1 AND mark_hash = $2 AND expires > $3",
                    {uid, Digest(mark), sinceRefresh})
                .empty();
}

// The wait runs to the end of the window, not from the latest attempt: with 10 allowed in 5
// minutes and the first at 12:00, a tenth at 12:03 leaves 2 minutes.
std::chrono::microseconds AccountTable::WaitBefore(const std::string& who, const Throttle& throttle, Timestamp now) {
    const auto rows =
        sql.Run("SELECT expires FROM throttle_counts WHERE who = $1 AND kind = $2 AND attempts >= $3 AND expires > $4",
                {who, throttle.kind, throttle.most, now.microseconds});
    if (rows.empty()) return {};
    return std::chrono::microseconds(std::stoll(rows[0][0]) - now.microseconds);
}

// Gives the bare count, whatever the throttle's `most`, and 0 once the window has ended.
std::int64_t AccountTable::CountAttempts(const std::string& who, const Throttle& throttle, Timestamp now) {
    const auto rows = sql.Run("SELECT attempts FROM throttle_counts WHERE who = $1 AND kind = $2 AND expires > $3",
                              {who, throttle.kind, now.microseconds});
    return rows.empty() ? 0 : std::stoll(rows[0][0]);
}

void AccountTable::CountAttempt(const std::string& who, const Throttle& throttle, Timestamp now, std::int64_t more) {
    // Must come first: the insert below adds to an existing row without touching `expires`, so an
    // ended row left in place would take the attempt and never start a new window.
    sql.Run("DELETE FROM throttle_counts WHERE who = $1 AND expires <= $2", {who, now.microseconds});
    sql.Run(
        "INSERT INTO throttle_counts VALUES ($1, $2, $3, $4)"
        " ON CONFLICT (who, kind) DO UPDATE SET attempts = throttle_counts.attempts + $3",
        {who, throttle.kind, more, now.microseconds + throttle.window.count()});
}

void AccountTable::ForgetAttempts(const std::string& who, const Throttle& throttle) {
    sql.Run("DELETE FROM throttle_counts WHERE who = $1 AND kind = $2", {who, throttle.kind});
}

// `OpenSession` and `CountAttempt` clear only some ended rows as they go; this clears them in all
// three tables.
void AccountTable::ForgetExpired(Timestamp now) {
    sql.Run("DELETE FROM sessions WHERE expires <= $1", {now.microseconds});
    sql.Run("DELETE FROM throttle_counts WHERE expires <= $1", {now.microseconds});
    sql.Run("DELETE FROM known_devices WHERE expires <= $1", {now.microseconds});
}

}  // namespace salita
