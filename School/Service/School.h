#pragma once

#include "Cloud/Model/Transport.h"
#include "Store/Store.h"

namespace salita {

/// Answers clients' requests from a store, under the access rules. It keeps no state of its own, so any number of
/// them can serve one database. Safe on any thread.
class School {
public:
    using Clock = std::function<Timestamp()>;

    explicit School(Store& store, Clock clock = Timestamp::Now) : store(store), clock(std::move(clock)) {}

    /// Throws nothing: a failure of the database is logged, and answered with `CloudError::Unavailable`. `client` is
    /// the address that the request came from, "" in the same process, by which strangers are throttled.
    Response Handle(const Request& request, const std::string& client = "");

    /// From now on the demo's published password signs nobody in, and its class code counts as missing, whatever an
    /// import has stored since. Called before the first request.
    void RefuseDemo(DemoAccount demo) { refusedDemo = std::move(demo); }

    /// Whether the token is of a session that has not ended. Throws when the database fails.
    bool IsSignedIn(const std::string& token);

private:
    Response Check();
    Response SignUp(const SignUpRequest& request, const std::string& client);
    Response SignIn(const SignInRequest& request, const std::string& client);
    Response SignOut(const std::string& token);

    Store& store;
    const Clock clock;
    std::optional<DemoAccount> refusedDemo;
};

}  // namespace salita
