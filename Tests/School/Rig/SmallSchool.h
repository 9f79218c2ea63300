#pragma once

#include "Admin/Admin.h"
#include "Cloud/Model/Transport.h"
#include "Service/School.h"

namespace salita {

inline constexpr char TestPassword[] = "salita123";

/// Two classrooms with a quiz each: c1 (code RIZAL, teacher t1) and c2 (code LUNA, teacher t2); the code OLD is off.
/// The guardians ana and ben have the students a1 and b1 in c1, cora has d1 in c2, and tess is no guardian.
ImportFile SmallSchool();

/// Adds `name`@example.org, with `TestPassword` under a hash that is quick to check, and their student.
void AddFamily(ImportFile& school, const std::string& name, const std::string& studentId, int classroom = 1);

/// Each student of a class has a name of its own.
std::string StudentName(const std::string& studentId);

/// A student's document as the game writes it, for classroom 1 or 2.
Fields StudentFields(const std::string& studentId, const std::string& parentUid, int classroom = 1);

/// The game's batch for a new student.
Batch NewStudent(const std::string& studentId, const std::string& parentUid, int classroom = 1);

std::string EntryPath(const std::string& studentId, const std::string& classroomId = "c1",
                      const std::string& board = "chapter_1");

/// A leaderboard entry of a student of the small school, as the game writes it.
Fields EntryFields(const std::string& studentId, double latestSeconds, double bestSeconds,
                   const std::string& classroomId = "c1");

/// As if from `client`'s address.
std::unique_ptr<Transport> InProcess(School& school, const std::string& client = "");

/// Talks to a school and waits for each answer.
class Visitor {
public:
    using Body = decltype(Request::body);

    explicit Visitor(std::unique_ptr<Transport> transport) : transport(std::move(transport)) {}

    /// Signed in as `name`@example.org. Throws when that is refused.
    Visitor(std::unique_ptr<Transport> transport, const std::string& name);

    Response Ask(Body body) const { return transport->Exchange({std::move(body), token}, {}); }
    CloudError Try(Body body) const { return Ask(std::move(body)).status.error; }
    CloudError Commit(const Batch& batch) const { return Try(CommitRequest{batch.writes}); }

    /// Throws when the read is refused.
    Document Get(std::string path) const;

    std::unique_ptr<Transport> transport;
    std::string token;
};

/// Reads past the access rules.
Document Stored(Store& store, const std::string& path);
std::string Everything(Store& store);

}  // namespace salita
