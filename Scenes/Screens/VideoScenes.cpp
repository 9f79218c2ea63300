/*
 * Builds the loading and ending scenes: a video panel on a canvas, with a controller on the
 * panel's root that is given the player. The ending is set to play on start and can be skipped;
 * the loading scene gets no skip button.
 */
#include "Screens/VideoScenes.h"

#include "Kits/Interface/VideoPanel.h"
#include "Kits/SoundPlayers.h"
#include "Shell/EndingVideoManager.h"
#include "Shell/LoadingVideoController.h"

namespace salita {

void BuildLoadingScene(Scene& scene) {
    AddSoundPlayers(scene);
    const VideoPanel video = AddVideoPanel(AddCanvas(scene, "Canvas"), "Loading video", "loading");
    video.root.Add<LoadingVideoController>().videoPlayer = video.player;
}

void BuildEndingScene(Scene& scene) {
    AddSoundPlayers(scene);
    const VideoPanel video = AddVideoPanel(AddCanvas(scene, "Canvas"), "Ending video", "ending");
    video.player.playOnStart = true;

    auto& ending = video.root.Add<EndingVideoManager>();
    ending.videoPlayer = video.player;
    AddSkipButton(video).onClick.Add(ending, &EndingVideoManager::SkipVideo);
}

}  // namespace salita
