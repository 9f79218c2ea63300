#pragma once

#include <array>

#include "StudentSystem/MessageScreen.h"

namespace salita {

class Button;
class VideoPlayer;

/// The world map: opens each level that the active student may play, after its video when it has one.
class MapSceneManager : public MessageScreen {
public:
    struct Level {
        std::string sceneName;
        Ref<Button> button;
        Ref<Object> lockImage;
        std::string video;
    };

    bool unlockAllLevels = true;  // no level needs the ones before it to be completed
    std::array<Level, 5> levels{{{"Level1"}, {"Level2"}, {"Level3"}, {"Level4"}, {"Level5"}}};
    std::string homeSceneName = "HomePageScene";
    Ref<Object> videoPanel;
    Ref<VideoPlayer> videoPlayer;
    std::string mapIntroVideo;

    void OpenLevel1() { OpenLevel(1); }
    void OpenLevel2() { OpenLevel(2); }
    void OpenLevel3() { OpenLevel(3); }
    void OpenLevel4() { OpenLevel(4); }
    void OpenLevel5() { OpenLevel(5); }
    void SkipVideo();
    void GoBackHome();

private:
    void OnStart() override;

    void OpenLevel(int number);
    bool IsOpen(int number) const;
    bool TryPlayVideo(const std::string& clip, const std::string& sceneToLoad);

    std::string pendingSceneToLoad;  // empty unless a level's video plays
};

}  // namespace salita
