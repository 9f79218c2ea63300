#pragma once

#include <string_view>

/// The preferences through which one screen hands something to another.
namespace salita::PreferenceKey {

// The guardian who signed in last.
inline constexpr std::string_view CurrentGuardianUid = "CurrentGuardianUid";
inline constexpr std::string_view CurrentGuardianName = "CurrentGuardianName";
inline constexpr std::string_view CurrentGuardianEmail = "CurrentGuardianEmail";
inline constexpr std::string_view IsGuardianLoggedIn = "IsGuardianLoggedIn";

/// The mark that the school gave this device at its last right sign-in, and that it sends with the next, so that a
/// stranger's wrong guesses from the same network keep no guardian who signed in here before out. A secret: never
/// logged or shown, and kept when a guardian signs out.
inline constexpr std::string_view SchoolDeviceMark = "SchoolDeviceMark";

// The student chosen from the guardian's list. A sign-in forgets these.
inline constexpr std::string_view SelectedStudentCloudId = "SelectedStudentCloudId";
inline constexpr std::string_view SelectedStudentName = "SelectedStudentName";
inline constexpr std::string_view SelectedStudentSection = "SelectedStudentSection";

/// The student whose progress play reads and changes. It outlasts a sign-in.
inline constexpr std::string_view ActiveStudentId = "ActiveStudentId";

/// The position of the student whom the create form edits.
inline constexpr std::string_view EditingStudentIndex = "EditingStudentIndex";

// The way from a chapter's end to its quiz and back.
inline constexpr std::string_view OpenQuizAfterLevel = "OpenQuizAfterLevel";
inline constexpr std::string_view OpenQuizChapterNumber = "OpenQuizChapterNumber";
inline constexpr std::string_view QuizReturnToMapAfterSubmit = "QuizReturnToMapAfterSubmit";

}  // namespace salita::PreferenceKey
