#pragma once

#include "Cloud/Model/Request.h"
#include "Core/Compat.h"

namespace salita {

/// A sign-in that the login screen may show to a newcomer.
struct DemoAccount {
    std::string email;
    std::string password;
    std::string classCode;  // with which that guardian can add a student
};

/// The way from a client to its school.
class Transport {
public:
    virtual ~Transport() = default;

    /// Sends one request and waits for its answer, or until `giveUp` is signalled. The client calls it on its own
    /// thread, one request at a time.
    virtual Response Exchange(const Request& request, compat::stop_token giveUp) = 0;

    /// The client's start-up check: whether what this way to the school needs on the device is in place. It never
    /// asks a school over the network, so that a game opened without one starts as it would with it, and learns of
    /// the school with its first request. Called like `Exchange`.
    virtual CloudStatus CheckDependencies() { return {}; }

    /// Where a browser finds the sign-up page; empty when there is none. Called on the main thread.
    virtual std::string SignUpAddress() { return ""; }

    /// The account to offer while the school is the demo school. Called like `Exchange`.
    virtual std::optional<DemoAccount> FindDemoAccount() { return std::nullopt; }

    /// Whether a test holds back the request under way, so that waiting for it is useless. Called on any thread.
    virtual bool IsHeld() const { return false; }
};

}  // namespace salita
