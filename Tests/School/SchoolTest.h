#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "Cloud/CloudClient.h"
#include "Cloud/HttpTransport.h"
#include "School/Rig/SmallSchool.h"
#include "School/Rig/TestDatabase.h"
#include "Server/Server.h"
#include "Support/LogWatch.h"

namespace salita {

using enum CloudError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

inline void PrintTo(CloudError error, std::ostream* out) {
    *out << (error == None ? "None" : CloudStatus{error}.Name());
}

/// The small school in a new database.
struct TestSchool {
    explicit TestSchool(Engine engine = Engine::Sqlite) : database(engine) { Import(store, SmallSchool()); }

    TestDatabase database;
    Store store{database.Connector()};
};

struct Deployment {
    const char* name;
    bool isOverHttp;
    Engine engine;
};

inline void PrintTo(const Deployment& deployment, std::ostream* out) {
    *out << deployment.name;
}

/// Runs a test against the small school in each of the four ways that there are to run one.
class OnEveryDeployment : public testing::TestWithParam<Deployment>, protected TestSchool {
public:
    static auto All() {
        return testing::Values(Deployment{"InProcessOnSqlite", false, Engine::Sqlite},
                               Deployment{"InProcessOnPostgres", false, Engine::Postgres},
                               Deployment{"OverHttpOnSqlite", true, Engine::Sqlite},
                               Deployment{"OverHttpOnPostgres", true, Engine::Postgres});
    }

    static std::string Name(const testing::TestParamInfo<Deployment>& info) { return info.param.name; }

protected:
    OnEveryDeployment() : TestSchool(GetParam().engine) {
        log.Allow("Refused POST");
        if (GetParam().isOverHttp) server.emplace(store, ServerSettings());
    }

    std::unique_ptr<Transport> Connect() { return server ? ConnectToSchool(server->Address()) : InProcess(school); }
    Visitor SignedIn(const std::string& name) { return {Connect(), name}; }

    LogWatch log;
    School school{store};
    std::optional<Server> server;
};

/// Runs `work` with 0 to `count` - 1, each on a thread of its own, and waits for them all.
inline void AllAtOnce(int count, const std::function<void(int)>& work) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i) threads.emplace_back(work, i);
}

/// Waits for every answer, and delivers it.
inline void Settle(CloudClient& client) {
    ASSERT_TRUE(client.WaitUntilIdle(std::chrono::seconds(120)));
    client.DeliverCompletions();
}

}  // namespace salita
