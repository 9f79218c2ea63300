/*
 * Sets up the level buttons and their locks, then plays the intro or a level's video in one shared
 * panel. pendingSceneToLoad tells the two apart: the end of a video and a skip both run SkipVideo,
 * which loads the pending scene or, when there is none, closes the panel.
 */
#include "StudentSystem/MapSceneManager.h"

#include "Engine/Scene.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Ui/Button.h"
#include "Video/VideoPlayer.h"

namespace salita {

void MapSceneManager::OnStart() {
    MessageScreen::OnStart();
    if (!StudentAccountDatabase::LoadActiveStudent()) return ShowMessage(NoActiveStudentMessage);

    for (int number = 1; number <= std::ssize(levels); ++number) {
        const bool isOpen = IsOpen(number);
        SetInteractable(levels[number - 1].button, isOpen);
        SetShown(levels[number - 1].lockImage, !isOpen);
    }
    if (videoPlayer) videoPlayer->onEnded.Add(*this, &MapSceneManager::SkipVideo);
    if (!TryPlayVideo(mapIntroVideo, "")) Hide(videoPanel);
}

bool MapSceneManager::IsOpen(int number) const {
    return unlockAllLevels || StudentAccountDatabase::IsLevelUnlocked(number);
}

void MapSceneManager::OpenLevel(int number) {
    // Asked again at each press, since the student is not kept from OnStart.
    if (!StudentAccountDatabase::LoadActiveStudent()) return ShowMessage(NoActiveStudentMessage);
    if (!IsOpen(number)) {
        return ShowMessage(number == 1 ? "Level 1 is locked." : fmt::format("Complete Level {} first.", number - 1));
    }
    // Levels count from 1 and the array from 0, so level 3 is entry 2; at() throws for a number
    // outside the array.
    const Level& level = levels.at(number - 1);
    // Tested before the video, so that no video plays ahead of a scene that cannot load.
    if (!CanLoadScene(level.sceneName)) {
        return ShowMessage(fmt::format("Level {} scene is not added to Build Settings.", number));
    }
    if (!TryPlayVideo(level.video, level.sceneName)) LoadScene(level.sceneName);
}

bool MapSceneManager::TryPlayVideo(const std::string& clip, const std::string& sceneToLoad) {
    // False means that nothing was started or changed, and the caller must go on without a video.
    if (clip.empty() || !videoPlayer || !videoPanel) return false;
    pendingSceneToLoad = sceneToLoad;
    Show(videoPanel);
    videoPlayer->clip = clip;
    videoPlayer->Play();
    return true;
}

void MapSceneManager::SkipVideo() {
    if (!pendingSceneToLoad.empty()) return LoadScene(pendingSceneToLoad);
    if (videoPlayer) videoPlayer->Stop();
    Hide(videoPanel);
}

void MapSceneManager::GoBackHome() {
    LoadScene(homeSceneName);
}

}  // namespace salita
