/*
 * Swaps the home panel for the quiz page and has the loader fetch the list each time the page
 * opens. A preference set to 1 makes the page open by itself when the scene starts.
 */
#include "Classroom/QuizPageUIManager.h"

#include "Classroom/TeacherQuizLoader.h"
#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"

namespace salita {

void QuizPageUIManager::OnCreate() {
    if (!teacherQuizLoader) teacherQuizLoader = Get<TeacherQuizLoader>();
}

void QuizPageUIManager::OnStart() {
    Preferences& preferences = Preferences::Current();
    if (preferences.GetInt(PreferenceKey::OpenQuizAfterLevel) != 1) return;
    // Deleted and saved before the page opens, so that one request opens it once and not at the
    // next start as well.
    preferences.DeleteKey(PreferenceKey::OpenQuizAfterLevel);
    preferences.Save();
    Log::Info("Opening Quiz Page after level completion.");
    OpenQuizPage();
}

void QuizPageUIManager::OpenQuizPage() {
    Hide(studentHomePanel);
    Show(quizPagePanel);
    if (!teacherQuizLoader) teacherQuizLoader = FindFirst<TeacherQuizLoader>(Search::Everything);
    if (!teacherQuizLoader) return Log::Warning("TeacherQuizLoader was not found in the scene.");
    Log::Info("Calling TeacherQuizLoader.LoadTeacherQuizzes()");
    teacherQuizLoader->LoadTeacherQuizzes();
}

void QuizPageUIManager::BackToHome() {
    Hide(quizPagePanel);
    Show(studentHomePanel);
}

}  // namespace salita
