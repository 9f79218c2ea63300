#pragma once

#include "Engine/Component.h"

namespace salita {

class VideoPlayer;

/// Runs the loading scene: plays its video, then opens the destination that an exit handed over.
class LoadingVideoController : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    std::string nextSceneName = "Level1";  // when nothing was handed over

    static void LoadThroughLoadingScene(std::string_view destinationSceneName, std::string_view loadingSceneName);

private:
    void OnStart() override;
    void OnVideoError(const std::string& message);
    void LoadDestinationScene();

    std::string sceneToLoad;
    bool hasLoadedScene = false;
};

}  // namespace salita
