#pragma once

#include <memory>

#include "School/Rig/ChildProcess.h"
#include "Store/SqlConnection.h"

namespace salita {

enum class Engine { Sqlite, Postgres };

/// A new, empty database: a file, or a PostgreSQL cluster of its own that listens only on a socket in its folder.
class TestDatabase {
public:
    explicit TestDatabase(Engine engine = Engine::Sqlite);
    ~TestDatabase();

    /// As `--database` takes it.
    const std::string& Address() const { return address; }
    SqlConnector Connector() const;

    void StartPostgres();
    void StopPostgres();

private:
    TemporaryFolder folder;
    ChildSettings asPostgresUser;
    std::string address;
    std::unique_ptr<ChildProcess> postgres;
};

/// The real `salita-school serve`, listening when it has been made.
struct ServerProcess : ChildProcess {
    explicit ServerProcess(const TestDatabase& database, const std::string& listen = "127.0.0.1:0",
                           const std::vector<std::string>& moreFlags = {});
    explicit ServerProcess(const std::string& databaseAddress);

    const std::string address;
};

/// A self-signed certificate for one address, made as Docs/school.md says.
struct TestCertificate {
    explicit TestCertificate(const std::string& ip = "127.0.0.1");

    TemporaryFolder folder;
    const std::string certificate = folder.Path() / "school.pem";
    const std::string key = folder.Path() / "school.key";
};

}  // namespace salita
