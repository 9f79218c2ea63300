/*
 * Leaves a request for the quiz page in the preferences, then loads the home scene. Both checks on
 * the scene name come first, so a failed one leaves no request behind.
 */
#include "Classroom/ChapterCompleteQuizButton.h"

#include "Classroom/ChapterRunManager.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"

namespace salita {

void ChapterCompleteQuizButton::OpenChapterQuiz() {
    if (IsBlank(studentHomeSceneName)) return Log::Error("Student Home Scene Name is empty.");
    if (!CanLoadScene(studentHomeSceneName))
        return Log::Error("Scene could not be loaded: {}. Check Build Profiles and spelling.", studentHomeSceneName);

    // Without a run manager the request carries chapter 0.
    const int chapter = ChapterRunManager::Instance ? ChapterRunManager::Instance->LastCompletedChapter() : 0;
    Preferences& preferences = Preferences::Current();
    preferences.SetInt(PreferenceKey::OpenQuizAfterLevel, 1);
    preferences.SetInt(PreferenceKey::OpenQuizChapterNumber, chapter);
    preferences.Save();

    // Whatever time scale this scene was using, the next one starts at normal speed.
    Time::SetScale(1);
    Log::Info("Opening the homepage quiz page for Chapter {}.", chapter);
    LoadScene(studentHomeSceneName);
}

}  // namespace salita
