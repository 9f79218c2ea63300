#pragma once

#include "Engine/Component.h"

namespace salita {

class VideoPlayer;

/// Opens the next scene when the ending video is over, is skipped or cannot be played. The player starts by itself.
class EndingVideoManager : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    std::string nextSceneName = "ChapterCompleteScene";

    void SkipVideo() { LoadNextScene(); }

private:
    void OnStart() override;
    void OnVideoError(const std::string& message);
    void LoadNextScene();
};

}  // namespace salita
