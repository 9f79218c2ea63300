#pragma once

#include <string>

#include "Store/AccountTable.h"

/// How often an attempt may fail, or be made at all, before whoever makes it must wait. Docs/school.md gives the
/// reason for each number.
namespace salita::Throttles {

using namespace std::chrono_literals;

/// For one account, from one address, so that a stranger's guesses never lock its guardian out elsewhere.
inline constexpr Throttle WrongPasswords{"password", 10, 5min};

/// For one account on one device that has signed in to it before, wherever that device is.
inline constexpr Throttle WrongPasswordsOnKnownDevice{"password on a known device", 10, 5min};

/// For one account, from anywhere: only its own guardian can be signed in to guess.
inline constexpr Throttle WrongClassCodes{"class code", 10, 5min};

// For one address, across all accounts.
inline constexpr Throttle WrongPasswordsFromOneAddress{"wrong passwords", 300, 1h};
inline constexpr Throttle WrongClassCodesFromOneAddress{"wrong class codes", 300, 1h};
inline constexpr Throttle SignUpsFromOneAddress{"sign-ups", 100, 1h};

/// An address that has reached its limit stops only the accounts that have reached these: those that somebody has
/// been guessing at, or that have been guessing. So a stranger who shares a class's address cannot keep its guardians
/// out by guessing at addresses that have no account, or with accounts of their own. A right sign-in forgets the
/// wrong passwords; nothing forgets the wrong class codes, since a guardian who knows one can enter it at will.
inline constexpr Throttle WrongPasswordsSinceARightOne{"wrong passwords since a right one", 3, 24h};
inline constexpr Throttle WrongClassCodesEver{"wrong class codes ever", 3, 24h * 365 * 10};
/// An account made within the address's window of wrong class codes meets that address's limit as every account did,
/// so that a stranger's new accounts guess no faster than one account of theirs.
inline constexpr Throttle JustMade{"just made", 1, WrongClassCodesFromOneAddress.window};

/// For one account: students that it has made, those deleted since included, since the school keeps their ids.
inline constexpr Throttle StudentsMade{"students made", 50, 24h * 365 * 10};

/// Such as "Too many wrong passwords: this account must wait 5 minutes.", where `instruction` is "this account must
/// wait", or "Too many wrong passwords from this network: wait 60 minutes.".
std::string WaitMessage(std::string_view reason, std::string_view instruction, std::chrono::microseconds wait);

/// A sign-in to `account` (nothing for an address that has none) from `client`, on a device that keeps `mark` ("" for
/// none): why it must wait, or "" when it need not.
struct SignInAttempt {
    AccountTable& accounts;
    const std::optional<Account>& account;
    const std::string& client;
    const std::string& mark;
    Timestamp now;

    std::string Refusal() const;
    void CountWrong() const;
    void CountRight() const;

    /// Whether `CountRight` has anything to forget.
    bool HasWrongToForget() const;
};

/// Records that `uid` tried a class code from `client`, which counts when it is wrong. Gives why the try may not be
/// answered, and "" when it may: after too many wrong ones even the right code is refused.
std::string TryClassCode(AccountTable& accounts, const std::string& uid, const std::string& client, bool isRight,
                         Timestamp now);

}  // namespace salita::Throttles
