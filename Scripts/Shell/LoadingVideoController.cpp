/*
 * Carries a destination across a scene change. The static entry point stores the name in game-wide
 * state and opens the loading scene, where the controller takes the name out and plays the video.
 * The video's end, its failure or a missing player then all lead to the same final load.
 */
#include "Shell/LoadingVideoController.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Video/VideoPlayer.h"

namespace salita {
namespace {

struct LoadingHandOver {
    std::string pendingSceneName;
};

bool CheckLoadable(std::string_view role, std::string_view sceneName) {
    if (CanLoadScene(sceneName)) return true;
    Log::Error("The {} scene '{}' cannot be loaded. Check Build Profiles -> Scene List.", role, sceneName);
    return false;
}

}  // namespace

void LoadingVideoController::LoadThroughLoadingScene(std::string_view destinationSceneName,
                                                     std::string_view loadingSceneName) {
    if (IsBlank(destinationSceneName)) return Log::Error("Cannot open LoadingScene because the destination is empty.");
    if (!CheckLoadable("loading", loadingSceneName)) return;

    // Written only after both checks, so a refused call leaves no destination behind for a later
    // visit.
    GameWide<LoadingHandOver>().pendingSceneName = destinationSceneName;
    Time::SetScale(1);
    LoadScene(loadingSceneName);
}

void LoadingVideoController::OnStart() {
    Time::SetScale(1);
    // Taking the name out empties the slot, so a later visit without a hand-over falls back to
    // `nextSceneName`.
    sceneToLoad = std::exchange(GameWide<LoadingHandOver>().pendingSceneName, {});
    if (IsBlank(sceneToLoad)) sceneToLoad = nextSceneName;

    if (!videoPlayer) {
        Log::Error("No Video Player is assigned to LoadingVideoController.");
        return LoadDestinationScene();
    }
    // Both handlers are attached before playback starts, so an early failure is not missed.
    videoPlayer->onEnded.Add(*this, &LoadingVideoController::LoadDestinationScene);
    videoPlayer->onError.Add(*this, &LoadingVideoController::OnVideoError);
    videoPlayer->Play();
}

void LoadingVideoController::OnVideoError(const std::string& message) {
    Log::Warning("Loading video failed: {}. Continuing to the destination scene.", message);
    LoadDestinationScene();
}

void LoadingVideoController::LoadDestinationScene() {
    // The end and the error can both arrive; only the first that passes the checks loads the
    // scene.
    if (hasLoadedScene) return;
    if (IsBlank(sceneToLoad)) return Log::Error("No destination scene was provided to LoadingScene.");
    if (!CheckLoadable("destination", sceneToLoad)) return;

    hasLoadedScene = true;
    LoadScene(sceneToLoad);
}

}  // namespace salita
