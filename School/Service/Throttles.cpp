/*
 * Decides whether a sign-in or a try of a class code must wait, and counts the ones that fail; the
 * counts themselves live in `AccountTable`. For a sign-in, `Refusal` only reads, and is meant to
 * come before the password's result is reported through `CountWrong` or `CountRight`. `Refusal`
 * and `CountWrong` pick their counts by the same test of the device, so a change to one needs the
 * same change in the other. `TryClassCode` does both steps in one call.
 */
#include "Service/Throttles.h"

#include <fmt/core.h>

#include "Store/Secrets.h"

namespace salita::Throttles {
namespace {

/// Of one limit for each address or each device, whose name the kind carries. A device is named by a hash of its mark,
/// which the table of counts never holds.
struct Each {
    explicit Each(const Throttle& limit, std::string_view who) : kind(fmt::format("{} {}", limit.kind, who)) {
        // `throttle.kind` is a view of this object's own `kind`, so a copy would look into the
        // object it was copied from; hence copying is deleted.
        throttle = {kind, limit.most, limit.window};
    }
    Each(const Each&) = delete;

    std::string kind;
    Throttle throttle;
};

bool MustWait(AccountTable& accounts, const std::string& who, const Throttle& throttle, Timestamp now) {
    return accounts.WaitBefore(who, throttle, now).count() > 0;
}

}  // namespace

std::string WaitMessage(std::string_view reason, std::string_view instruction, std::chrono::microseconds wait) {
    // Rounded up, so that nobody is told to come back too soon: 61 seconds gives 2 minutes, and
    // one microsecond gives 1 minute.
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(wait).count();
    return fmt::format("{}: {} {} minute{}.", reason, instruction, minutes, minutes == 1 ? "" : "s");
}

std::string SignInAttempt::Refusal() const {
    // A known device answers only to its own count, so guesses made elsewhere do not hold it up.
    if (account && accounts.IsKnownDevice(mark, account->uid, now)) {
        const Each onDevice(WrongPasswordsOnKnownDevice, Digest(mark));
        const auto wait = accounts.WaitBefore(account->uid, onDevice.throttle, now);
        return wait.count() > 0 ? WaitMessage("Too many wrong passwords", "this device must wait", wait) : "";
    }
    if (account) {
        const Each fromClient(WrongPasswords, "from " + client);
        if (const auto wait = accounts.WaitBefore(account->uid, fromClient.throttle, now); wait.count() > 0) {
            return WaitMessage("Too many wrong passwords", "this account must wait", wait);
        }
        // With fewer than 3 wrong passwords since a right one, the address's limit is passed over;
        // from the third on, the account falls through to it, as an address without an account
        // does.
        if (!MustWait(accounts, account->uid, WrongPasswordsSinceARightOne, now)) return "";
    }
    if (const auto wait = accounts.WaitBefore(client, WrongPasswordsFromOneAddress, now); wait.count() > 0) {
        return WaitMessage("Too many wrong passwords from this network", "wait", wait);
    }
    return "";
}

void SignInAttempt::CountWrong() const {
    if (account && accounts.IsKnownDevice(mark, account->uid, now)) {
        // The temporary `Each` lives until the call returns, which keeps the view in its throttle
        // valid. The address's count is not raised here.
        return accounts.CountAttempt(account->uid, Each(WrongPasswordsOnKnownDevice, Digest(mark)).throttle, now);
    }
    if (account) {
        accounts.CountAttempt(account->uid, Each(WrongPasswords, "from " + client).throttle, now);
        accounts.CountAttempt(account->uid, WrongPasswordsSinceARightOne, now);
    }
    accounts.CountAttempt(client, WrongPasswordsFromOneAddress, now);
}

void SignInAttempt::CountRight() const {
    // Needs an account. The shorter count for this account and address stays, and runs out with
    // its window.
    accounts.ForgetAttempts(account->uid, WrongPasswordsSinceARightOne);
}

bool SignInAttempt::HasWrongToForget() const {
    return accounts.CountAttempts(account->uid, WrongPasswordsSinceARightOne, now) > 0;
}

std::string TryClassCode(AccountTable& accounts, const std::string& uid, const std::string& client, bool isRight,
                         Timestamp now) {
    if (const auto wait = accounts.WaitBefore(uid, WrongClassCodes, now); wait.count() > 0) {
        return WaitMessage("Too many wrong class codes", "this account must wait", wait);
    }
    if (MustWait(accounts, uid, WrongClassCodesEver, now) || MustWait(accounts, uid, JustMade, now)) {
        if (const auto wait = accounts.WaitBefore(client, WrongClassCodesFromOneAddress, now); wait.count() > 0) {
            return WaitMessage("Too many wrong class codes from this network", "wait", wait);
        }
    }
    // A refused try has returned by now, so it raises no count.
    if (!isRight) {
        accounts.CountAttempt(uid, WrongClassCodes, now);
        accounts.CountAttempt(uid, WrongClassCodesEver, now);
        accounts.CountAttempt(client, WrongClassCodesFromOneAddress, now);
    }
    return "";
}

}  // namespace salita::Throttles
