/*
 * Ends a level once Dude reaches its exit. A touch goes through OnTriggerEnter to the virtual
 * OnDudeEntered and from there to EndLevel, which saves the progress, completes the chapter run
 * and loads the result scene.
 */
#include "Gameplay/Exits/LevelEnds.h"

#include "Classroom/ChapterRunManager.h"
#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Physics/Collider.h"
#include "Shell/AudioManager.h"
#include "Shell/IsPlayer.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita {

void LevelEnd::OnTriggerEnter(Collider& other) {
    if (!levelEnded && (IsPlayer(other) || other.GetInParents<PlayerPickup>())) OnDudeEntered();
}

void LevelEnd::EndLevel() {
    // The flag is set before anything else, so a second call saves and loads nothing. A failed
    // save is only logged: the level still ends.
    if (std::exchange(levelEnded, true)) return;

    const StoreResult saved = StudentAccountDatabase::MarkLevelComplete(completedLevelNumber);
    if (lines && saved) Log::Info("{}{}", lines->saved, saved.message);
    if (lines && !saved) Log::Warning("{}{}", lines->notSaved, saved.message);

    if (ChapterRunManager::Instance) {
        ChapterRunManager::Instance->CompleteCurrentChapter();
    } else if (lines) {
        Log::Warning("{}", lines->noTimer);
    }

    Time::SetScale(1);
    if (lines) Log::Info("{}{}", lines->loading, chapterCompleteSceneName);
    LoadScene(chapterCompleteSceneName);
}

// Keeps the prompt and the permission to board in step.
void TricycleExit::EnableTravel(bool value) {
    canTravel = value;
    SetShown(promptIcon, value);
}

void TricycleExit::OnDudeEntered() {
    // Leaves levelEnded unset, so a touch before the ride is unlocked does not use up the exit.
    if (!canTravel) return;
    EnableTravel(false);
    AudioManager::PlayGeneral();
    EndLevel();

    Preferences& preferences = Preferences::Current();
    preferences.DeleteKey(PreferenceKey::OpenQuizAfterLevel);
    preferences.DeleteKey(PreferenceKey::QuizReturnToMapAfterSubmit);
    preferences.Save();
}

}  // namespace salita
