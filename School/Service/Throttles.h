#pragma once

#include <string>

#include "Store/AccountTable.h"

/// How often an attempt may fail, or be made at all, before whoever makes it must wait. Docs/school.md gives the
/// reason for each number.
namespace salita::Throttles {

using namespace std::chrono_literals;

/// For one account, from one address, so that a stranger's guesses never lock its guardian out.
inline constexpr Throttle WrongPasswords{"password", 10, 5min};

/// For one account, from anywhere: only its own guardian can be signed in to guess.
inline constexpr Throttle WrongClassCodes{"class code", 10, 5min};

// For one address, across all accounts.
inline constexpr Throttle WrongPasswordsFromOneAddress{"wrong passwords", 300, 1h};
inline constexpr Throttle WrongClassCodesFromOneAddress{"wrong class codes", 300, 1h};
inline constexpr Throttle SignUpsFromOneAddress{"sign-ups", 100, 1h};

/// Such as "Too many wrong passwords: this account must wait 5 minutes.", where `instruction` is "this account must
/// wait", or "Too many wrong passwords from this network: wait 60 minutes.".
std::string WaitMessage(std::string_view reason, std::string_view instruction, std::chrono::microseconds wait);

}  // namespace salita::Throttles
