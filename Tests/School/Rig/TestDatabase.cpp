/*
 * Sets up throwaway databases, servers and certificates for tests by running the real programs as
 * child processes. For SQLite a path is enough; for PostgreSQL the constructor creates a cluster
 * with initdb, then starts it and waits until it accepts connections. The address string ties the
 * parts together: the connector picks its engine by it, and a server process gets it on its
 * command line.
 */
#include "School/Rig/TestDatabase.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>

#include "Postgres/Postgres.h"
#include "Store/Sqlite.h"

namespace salita {
namespace {

void RunToEnd(const std::vector<std::string>& command, const ChildSettings& settings = {}) {
    ChildProcess program(command, settings);
    if (program.Wait() != 0) throw std::runtime_error(command.front() + " failed: " + program.Errors());
}

std::vector<std::string> ServeCommand(const std::string& database, const std::string& listen,
                                      std::vector<std::string> flags) {
    flags.insert(flags.begin(), {SCHOOL_PROGRAM, "serve", "--database", database, "--listen", listen});
    return flags;
}

}  // namespace

TestDatabase::TestDatabase(Engine engine) : address(folder.Path() / "school.db") {
    if (engine == Engine::Sqlite) return;

    // PostgreSQL refuses to run as root.
    if (geteuid() == 0) {
        asPostgresUser.user = getpwnam("nobody")->pw_uid;
        // The cluster and the socket are both created in this folder by the unprivileged user, so
        // it must own the folder first. The -1 leaves the group as it is.
        if (chown(folder.Path().c_str(), *asPostgresUser.user, -1) != 0) throw std::runtime_error("chown failed");
    }
    RunToEnd({POSTGRES_INITDB, "--pgdata", folder.Path() / "cluster", "--username=salita", "--auth=trust",
              "--encoding=UTF8", "--locale=C", "--no-sync"},
             asPostgresUser);
    // The host is left empty before the slash and given as a folder instead, which makes the
    // client look for a Unix socket there. The port then only names the socket file, so clusters
    // in different folders do not collide.
    address = "postgresql://salita@/postgres?port=5432&host=" + folder.Path().string();
    StartPostgres();
}

TestDatabase::~TestDatabase() {
    if (postgres) StopPostgres();
}

SqlConnector TestDatabase::Connector() const {
    return IsPostgresAddress(address) ? PostgresDatabase(address) : SqliteFile(address);
}

void TestDatabase::StartPostgres() {
    const std::vector<std::string> command{std::filesystem::path(POSTGRES_INITDB).replace_filename("postgres"),
                                           "-D" + (folder.Path() / "cluster").string(), "-k" + folder.Path().string(),
                                           "--port=5432", "--listen_addresses="};
    postgres = std::make_unique<ChildProcess>(command, asPostgresUser);
    postgres->WaitForLine("ready to accept connections");
}

void TestDatabase::StopPostgres() {
    // SIGQUIT makes PostgreSQL quit at once without waiting for its clients; the next start
    // recovers from its log.
    postgres->Signal(SIGQUIT);
    postgres->Wait();
    postgres.reset();
}

ServerProcess::ServerProcess(const TestDatabase& database, const std::string& listen,
                             const std::vector<std::string>& moreFlags)
    : ChildProcess(ServeCommand(database.Address(), listen, moreFlags)),
      address(WaitForLine("Serving the school at ")) {}

ServerProcess::ServerProcess(const std::string& databaseAddress)
    : ChildProcess(ServeCommand(databaseAddress, "127.0.0.1:0", {})), address(WaitForLine("Serving the school at ")) {}

TestCertificate::TestCertificate(const std::string& ip) {
    RunToEnd({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-days", "1",
              "-subj", "/CN=Salita school", "-addext", "subjectAltName=IP:" + ip, "-keyout", key, "-out", certificate});
}

}  // namespace salita
