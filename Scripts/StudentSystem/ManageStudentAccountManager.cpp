/*
 * Fetches the signed-in guardian's student documents from the cloud, turns them into profiles and
 * shows them in a fixed row of slots. Control starts with the cloud check, whose answer sets
 * cloudReady and starts the first refresh; the query's answer then fills loadedStudents, and
 * rendering copies that list into the slots. A slot gets its position in the list, which comes
 * back as the index when a student is opened. Opening stores the record first, and then the
 * preferences and the active student, before the scene changes.
 */
#include "StudentSystem/ManageStudentAccountManager.h"

#include "Cloud/CloudClient.h"
#include "Engine/Scene.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "StudentSystem/StudentSlotUI.h"
#include "StudentSystem/UnsentStudents.h"

namespace salita {
namespace {

// Others write these documents too, so a field is taken in whatever type it comes.

std::string GetString(const Document& data, std::string_view key) {
    return data[key].ToText();
}

int GetInt(const Document& data, std::string_view key) {
    // A value that gives no number is read as a flag, so one that counts as true becomes 1 and the
    // rest become 0.
    return data[key].ToInt().value_or(data.Flag(key) ? 1 : 0);
}

// The section name fills both gradeLevel and sectionName. Progress is not read from the document,
// so it keeps its defaults here, and SaveOrUpdateCloudStudent decides whether the device's
// progress replaces it.
StudentProfile ConvertCloudStudentToLocalProfile(const Document& doc) {
    return {
        .studentId = doc.Id(),
        .studentName = GetString(doc, "studentName"),
        .age = GetInt(doc, "age"),
        .gradeLevel = GetString(doc, "sectionName"),
        .avatarType = GetString(doc, "avatarType"),
        .parentUid = GetString(doc, "parentUid"),
        .teacherId = GetString(doc, "teacherId"),
        .teacherName = GetString(doc, "teacherName"),
        .classroomId = GetString(doc, "classroomId"),
        .sectionName = GetString(doc, "sectionName"),
        .classCodeUsed = GetString(doc, "classCode"),
    };
}

}  // namespace

void ManageStudentAccountManager::InitializeCloudAndLoad() {
    SetText(messageText, "Loading students...");
    CloudClient::Current().CheckDependencies(this, [this](const CloudStatus& status) {
        cloudReady = status.Ok();
        if (cloudReady) return RefreshSlots();
        SetText(messageText, "The connection to the school is not ready.");
        Log::Error("The cloud client's start-up check failed: {}", status.Name());
    });
}

void ManageStudentAccountManager::RefreshSlots() {
    // One query runs at a time: a call during a load is dropped, not queued.
    if (!cloudReady || isLoading) return;
    const std::string guardianId = Preferences::Current().GetString(PreferenceKey::CurrentGuardianUid);
    if (guardianId.empty()) {
        SetText(messageText, "No logged-in parent found.");
        return ClearAllSlots();
    }

    isLoading = true;
    SetText(messageText, "Loading students from web...");
    const auto onFound = [this](const CloudResult<std::vector<Document>>& found) {
        // Cleared before the result is looked at, so that a failed load does not block later
        // refreshes.
        isLoading = false;
        if (!found.Ok()) {
            Log::Error("Loading the guardian's students failed: {}", found.message);
            SetText(messageText, "Failed to load student accounts.");
            return ClearAllSlots();
        }
        loadedStudents.clear();
        for (const Document& doc : found.value) {
            UnsentStudents::Remove(doc.Id());  // their write may have arrived though its answer did not
            // A document without the flag counts as active; only one that says otherwise is left
            // out.
            if (doc.Flag("isActive", true)) loadedStudents.push_back(ConvertCloudStudentToLocalProfile(doc));
        }
        RenderSlots();
    };
    CloudClient::Current().Find(Query("students").Where("parentUid", guardianId), this, onFound);
}

void ManageStudentAccountManager::RenderSlots() {
    for (int i = 0; i < std::ssize(studentSlots); ++i) {
        if (!studentSlots[i]) continue;
        // With four slots and two students, slots 0 and 1 get data and slots 2 and 3 are emptied.
        // A null slot still uses up its position, so its student is not moved to the next one.
        if (i < std::ssize(loadedStudents)) {
            studentSlots[i]->SetData(loadedStudents[i], i, *this);
        } else {
            studentSlots[i]->SetEmpty();
        }
    }
    SetText(messageText,
            loadedStudents.empty() ? "No student accounts found. Create students on the website first." : "");
}

void ManageStudentAccountManager::ClearAllSlots() const {
    for (const auto& slot : studentSlots) {
        if (slot) slot->SetEmpty();
    }
}

void ManageStudentAccountManager::OpenStudentHome(int index) {
    if (index < 0 || index >= std::ssize(loadedStudents)) return SetText(messageText, "Student account not found.");
    const StudentProfile& student = loadedStudents[index];

    // Without a record on the device, nothing that the student plays could be kept.
    const StoreResult stored = StudentAccountDatabase::SaveOrUpdateCloudStudent(student);
    if (!stored) return SetText(messageText, stored.message);

    Preferences& preferences = Preferences::Current();
    preferences.SetString(PreferenceKey::SelectedStudentCloudId, student.studentId);
    preferences.SetString(PreferenceKey::SelectedStudentName, student.studentName);
    preferences.SetString(PreferenceKey::SelectedStudentSection, student.gradeLevel);
    preferences.Save();
    // Comes after the store has succeeded, so the active id does not name a student whose record
    // could not be written.
    StudentAccountDatabase::SetActiveStudent(student.studentId);
    LoadScene(studentHomeSceneName);
}

void ManageStudentAccountManager::GoBack() {
    LoadScene(adminSceneName);
}

}  // namespace salita
