/*
 * Sets up a school database in the device's folder, a cloud client signed in to that school, and
 * the local file of one of its students. The accounts and documents go in first, because the
 * sign-in that follows needs them. Tests plant and read school documents directly through Seed and
 * Stored, and call Settle to let the client finish its requests before they look at the outcome.
 */
#pragma once

#include <gmock/gmock.h>

#include "Admin/Admin.h"
#include "Cloud/CloudClient.h"
#include "Embedded/EmbeddedSchool.h"
#include "Store/Sqlite.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "StudentSystem/StudentFiles.h"
#include "Support/FaultyTransport.h"
#include "Support/LogWatch.h"
#include "Support/TestDevice.h"

namespace salita {

/// A real school with one classroom, and a device on which Ana of that classroom plays, her guardian signed in.
struct EnrolledStudentFixture : testing::Test, TestDevice {
    static constexpr std::chrono::seconds Patience{30};

    LogWatch log;
    Store school{SqliteFile(folder.PathOf("school.db"))};
    // Owned by `cloud`, so it must not be used once that client is gone.
    FaultyTransport* transport = nullptr;
    std::unique_ptr<CloudClient> cloud;
    StudentProfile ana{.studentId = "s1",
                       .studentName = "Ana",
                       .avatarType = "Girl",
                       .parentUid = "g1",
                       .teacherId = "t1",
                       .classroomId = "c1",
                       .sectionName = "Rizal"};

    EnrolledStudentFixture() {
        Import(school, ImportFile::Parse(R"({
            "accounts": [{"uid": "g1", "email": "cruz@example.org", "password": "sampaguita"}],
            "documents": {
                "users/g1": {"role": "parent"},
                "classrooms/c1": {"studentCount": 20},
                "students/s1": {"parentUid": "g1", "studentName": "Ana", "classroomId": "c1", "teacherId": "t1"}
            }})"));
        cloud = SignInAnotherClient(transport);

        SetGuardian("g1");
        EXPECT_TRUE(StudentFiles::SaveStudentFile(ana));
        StudentAccountDatabase::SetActiveStudent(ana.studentId);
    }

    /// The new client is the current one. `faults` is set to its transport.
    std::unique_ptr<CloudClient> SignInAnotherClient(FaultyTransport*& faults) {
        // The raw pointer is kept for the test to inject faults, while the client takes ownership
        // of the transport on the next line.
        faults = new FaultyTransport(OpenEmbeddedSchool(folder.Path()));
        auto client = std::make_unique<CloudClient>(std::unique_ptr<Transport>(faults));
        client->SignIn("cruz@example.org", "sampaguita", NoOwner, nullptr);
        Settle(*client);
        EXPECT_TRUE(client->CurrentUser());
        return client;
    }

    /// Runs completions until none starts another request.
    static void Settle(CloudClient& client) {
        // Delivering a completion can start a new request, hence the loop. On a timeout the
        // assertion records a failure and leaves this function, but the calling test goes on.
        while (client.HasPending()) {
            ASSERT_TRUE(client.WaitUntilIdle(Patience));
            client.DeliverCompletions();
        }
    }

    void Settle() {
        // With no client there is nothing to wait for.
        if (cloud) Settle(*cloud);
    }

    void Seed(const std::string& path, const Fields& fields) { Import(school, {.documents = {{path, fields}}}); }

    Document Stored(const std::string& path) {
        Document document;
        school.Read([&](Tables& tables) { document = tables.documents.Get(path); });
        return document;
    }
};

}  // namespace salita
