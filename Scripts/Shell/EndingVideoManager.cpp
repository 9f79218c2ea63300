/*
 * Leads the video's end, its failure and a skip to the same scene load, so a broken video does not
 * hold the player up.
 */
#include "Shell/EndingVideoManager.h"

#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Video/VideoPlayer.h"

namespace salita {

void EndingVideoManager::OnStart() {
    if (!videoPlayer) return Log::Error("VideoPlayer is not assigned!");
    videoPlayer->onEnded.Add(*this, &EndingVideoManager::LoadNextScene);
    videoPlayer->onError.Add(*this, &EndingVideoManager::OnVideoError);
}

void EndingVideoManager::OnVideoError(const std::string& message) {
    Log::Warning("Ending video failed: {}. Continuing to the next scene.", message);
    LoadNextScene();
}

void EndingVideoManager::LoadNextScene() {
    // Detached before the load, so that an end or error reported after a skip does not ask for the
    // scene again.
    if (videoPlayer) {
        videoPlayer->onEnded.Remove(*this);
        videoPlayer->onError.Remove(*this);
    }
    LoadScene(nextSceneName);
}

}  // namespace salita
