#pragma once

#include <chrono>

#include "School/Rig/SmallSchool.h"
#include "School/Rig/TestDatabase.h"

namespace salita {

inline constexpr int ClassSize = 40;

/// How long requests took, and how many failed.
struct Timings {
    std::vector<double> milliseconds;
    int errors = 0;
    double seconds = 0;  // of the whole run

    /// Times one request.
    Response Ask(const Visitor& visitor, Visitor::Body request);

    double Percentile(double percent) const;
    double PerSecond() const { return static_cast<double>(milliseconds.size()) / seconds; }
};

/// Has each of `clients` threads repeat `step`, without a pause, for that long.
Timings RunLoad(int clients, std::chrono::milliseconds duration, const std::function<void(int client, Timings&)>& step);

/// A school with forty families in one class, each with a student on the leaderboard, behind the real server with TLS.
class Classroom {
public:
    explicit Classroom(Engine engine);

    static std::string Guardian(int child) { return "guardian" + std::to_string(child); }
    static std::string Student(int child) { return "student" + std::to_string(child); }

    /// What the game sends after each change of progress.
    static CommitRequest ProgressMirror(int child);
    static Query Leaderboard();

    std::unique_ptr<Transport> Connect() const;

    TestDatabase database;
    Store store{database.Connector()};
    const TestCertificate tls;
    const ServerProcess server{database, "127.0.0.1:0", {"--certificate", tls.certificate, "--key", tls.key}};
    std::vector<Visitor> tablets;  // signed in, one for each child
};

}  // namespace salita
