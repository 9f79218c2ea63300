/*
 * Gives store tests a device with a guardian signed in, along with ways to add students and to
 * look at the outcome. AllFiles and MirrorCount are meant to be taken before and after an
 * operation and compared, the first for changes on disk and the second for requests to the school.
 */
#pragma once

#include <gmock/gmock.h>

#include "Cloud/CloudClient.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "StudentSystem/StudentFiles.h"
#include "Support/FaultyTransport.h"
#include "Support/LogWatch.h"
#include "Support/TestDevice.h"

namespace salita {

/// A device with the guardian "g1" signed in, and a school that only counts what it is sent.
struct StoreFixture : testing::Test, TestDevice {
    LogWatch log;
    // Must stay declared before `cloud`, which takes ownership of it; the pointer is kept for
    // reading the requests.
    FaultyTransport* transport = new FaultyTransport;
    CloudClient cloud{std::unique_ptr<Transport>(transport)};

    StoreFixture() { SetGuardian("g1"); }

    /// Returns the new student's id.
    static std::string Add(std::string name) {
        StudentProfile student{.studentName = std::move(name)};
        EXPECT_EQ(StudentAccountDatabase::TryAddStudent(student).message, "Student account created successfully.");
        // TryAddStudent has filled in the id by now.
        return student.studentId;
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& student : StudentAccountDatabase::LoadStudents()) names.push_back(student.studentName);
        return names;
    }

    // Needs an active student who can be loaded; otherwise value() throws.
    static StudentProgressData ActiveProgress() { return StudentAccountDatabase::LoadActiveStudent().value().progress; }

    void WriteStudentFile(std::string_view studentId, std::string_view text) {
        ASSERT_TRUE(folder.Write(StudentFiles::GetStudentPath(studentId), text));
    }

    /// Every file on and around the device, with its text.
    std::map<std::string, std::string> AllFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.Path())) {
            if (entry.is_regular_file()) files[entry.path()] = folder.Read(entry.path().string()).value();
        }
        return files;
    }

    std::size_t MirrorCount() {
        // Requests may still be under way when an operation returns, so counting at once could
        // miss some. The count runs from the start of the test.
        EXPECT_TRUE(cloud.WaitUntilIdle(std::chrono::seconds(30)));
        return transport->Requests().size();
    }
};

}  // namespace salita
