/*
 * Maps student records and the index to JSON files in a folder of the current guardian's own. One
 * ForEachField per record lists its keys, and FromJson and ToJson walk that list, calling
 * themselves for nested records and lists. Paths are built from the guardian's and the student's
 * ids; an id that cannot stand in a file name gives an empty path, which the functions below
 * handle as a case of its own. Progress is normalised both after loading and before saving.
 */
#include "StudentSystem/StudentFiles.h"

#include <concepts>

#include "Core/Text.h"
#include "Storage/DataFolder.h"
#include "Storage/Json.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"

namespace salita::StudentFiles {
namespace {

// Ignores const, so that one ForEachField takes a constant record when writing and a changeable
// one when reading.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// A std::string has begin and end too, so FromJson and ToJson must test for text before they test
// for a list.
template <class T>
concept IsList = requires(T& list) {
    list.begin();
    list.end();
};

// Each record's keys in the order of its file, listed once for both reading and writing.

void ForEachField(Is<StudentProgressData> auto& progress, auto visit) {
    // These keys are the file format. Under a renamed key, a value stored earlier would no longer
    // be found and the field would keep its default.
    visit("currentLevel", progress.currentLevel);
    visit("highestUnlockedLevel", progress.highestUnlockedLevel);
    visit("coins", progress.coins);
    visit("completedLevels", progress.completedLevels);
    visit("rewardedLevels", progress.rewardedLevels);
}

void ForEachField(Is<StudentProfile> auto& profile, auto visit) {
    visit("studentId", profile.studentId);
    visit("studentName", profile.studentName);
    visit("age", profile.age);
    visit("gradeLevel", profile.gradeLevel);
    visit("avatarType", profile.avatarType);
    visit("gender", profile.gender);
    visit("guardianName", profile.guardianName);
    visit("parentUid", profile.parentUid);
    visit("teacherId", profile.teacherId);
    visit("teacherName", profile.teacherName);
    visit("classroomId", profile.classroomId);
    visit("sectionName", profile.sectionName);
    visit("classCodeUsed", profile.classCodeUsed);
    // A record within a record: the visitor comes back to ForEachField for the progress.
    visit("progress", profile.progress);
}

void ForEachField(Is<StudentIndexEntry> auto& entry, auto visit) {
    visit("studentId", entry.studentId);
}

void ForEachField(Is<StudentIndexList> auto& index, auto visit) {
    visit("students", index.students);
}

/// False for a value of the wrong type. A null, like a missing key, leaves the default.
template <class T>
bool FromJson(const nlohmann::json& json, T& value) {
    if (json.is_null()) return true;
    if constexpr (Is<T, int> || Is<T, std::string>) {
        // Tested first because get_to throws on text where a number is wanted, and a misfit must
        // come out as false.
        const bool fits = Is<T, int> ? Json::IsInt(json) : json.is_string();
        if (fits) json.get_to(value);
        return fits;
    } else if constexpr (IsList<T>) {
        // Adds a default item and then fills it, so a null in the list becomes a default item. A
        // misfit stops the walk with the list partly filled, and Load then drops the whole record.
        const auto append = [&](const nlohmann::json& item) { return FromJson(item, value.emplace_back()); };
        return json.is_array() && std::all_of(json.begin(), json.end(), append);
    } else {
        bool fits = json.is_object();
        ForEachField(value, [&](const char* key, auto& field) {
            // After the first misfit the remaining fields are passed over and the result stays
            // false. Keys that no field names are ignored.
            if (fits && json.contains(key)) fits = FromJson(json[key], field);
        });
        return fits;
    }
}

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    if constexpr (Is<T, int> || Is<T, std::string>) {
        return value;
    } else if constexpr (IsList<T>) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& item : value) list.push_back(ToJson(item));
        return list;
    } else {
        // The ordered kind keeps keys as they were inserted, where nlohmann's plain json would
        // sort them.
        auto object = nlohmann::ordered_json::object();
        ForEachField(value, [&](const char* key, const auto& field) { object[key] = ToJson(field); });
        return object;
    }
}

template <class Record>
std::optional<Record> Load(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const auto json = Json::ParseObject(DataFolder::Current().Read(path));
    // One field of the wrong type makes the whole file count as unreadable.
    if (Record record; json && FromJson(*json, record)) return record;
    return std::nullopt;
}

bool Save(const std::string& path, const auto& record) {
    return !path.empty() && DataFolder::Current().Write(path, Json::Print(ToJson(record)));
}

std::string InGuardianFolder(std::string_view fileName) {
    const std::string folder = GetGuardianRootFolder();
    return folder.empty() ? "" : folder + '/' + std::string(fileName);
}

}  // namespace

std::string GetCurrentGuardianUid() {
    return Trim(Preferences::Current().GetString(PreferenceKey::CurrentGuardianUid));
}

std::string GetGuardianRootFolder() {
    const std::string guardianUid = GetCurrentGuardianUid();
    if (!DataFolder::IsSafeInName(guardianUid)) return "";
    std::string folder = "guardian_" + guardianUid;
    // Runs whenever a path is asked for, so even a read makes the guardian's folder.
    DataFolder::Current().MakeFolder(folder);
    return folder;
}

std::string GetIndexPath() {
    return InGuardianFolder(IndexFileName);
}

std::string GetStudentPath(std::string_view studentId) {
    return DataFolder::IsSafeInName(studentId) ? InGuardianFolder("student_" + std::string(studentId) + ".json") : "";
}

StudentIndexList LoadIndex() {
    // An index that is missing or does not parse reads as an empty list, so callers cannot tell it
    // from a guardian without students.
    return Load<StudentIndexList>(GetIndexPath()).value_or(StudentIndexList{});
}

bool SaveIndex(const StudentIndexList& index) {
    return Save(GetIndexPath(), index);
}

std::optional<StudentProfile> LoadStudentFile(std::string_view studentId) {
    auto profile = Load<StudentProfile>(GetStudentPath(studentId));
    // A file that names another guardian is treated as if it were not there.
    if (!profile || profile->parentUid != GetCurrentGuardianUid()) return std::nullopt;
    NormalizeProgress(profile->progress);
    return profile;
}

std::optional<StudentProfile> LoadStudentFileToChange(std::string_view studentId) {
    auto profile = LoadStudentFile(studentId);
    // SaveStudentFile picks its path from the id inside the profile. If the file for a held the id
    // b, saving it after a change would write to b's file.
    if (profile && profile->studentId != studentId) return std::nullopt;
    return profile;
}

bool SaveStudentFile(StudentProfile& profile) {
    // Changes the caller's profile too, so it matches what is written.
    NormalizeProgress(profile.progress);
    return Save(GetStudentPath(profile.studentId), profile);
}

bool HasStudentFile(std::string_view studentId) {
    const std::string path = GetStudentPath(studentId);
    return !path.empty() && DataFolder::Current().HasFile(path);
}

bool DeleteStudentFile(std::string_view studentId) {
    const std::string path = GetStudentPath(studentId);
    // An id without a usable path has no file to remove, which counts as success and lets
    // DeleteStudent drop its index entry.
    return path.empty() || DataFolder::Current().Delete(path);
}

}  // namespace salita::StudentFiles
