/*
 * Looks up a tune by scene name whenever a scene is loaded, and switches the single audio source
 * only if the tune differs or has stopped.
 */
#include "Shell/MusicManager.h"

#include "Engine/Scene.h"

namespace salita {

void MusicManager::OnCreate() {
    // A duplicate leaves here without an audio source; only the lasting instance sets one up.
    if (!BecomeLastingInstance(*this, Instance)) return;
    audioSource = Get<AudioSource>();
    if (!audioSource) audioSource = Owner().Add<AudioSource>();
    audioSource->loop = true;
    audioSource->playOnCreate = false;
}

void MusicManager::OnEnable() {
    SceneLoaded().Add(*this, &MusicManager::UpdateMusic);
}

void MusicManager::OnStart() {
    // Covers the scene that is already open when this component starts.
    UpdateMusic(ActiveSceneName());
}

void MusicManager::OnDisable() {
    SceneLoaded().Remove(*this);
}

void MusicManager::UpdateMusic(const std::string& sceneName) {
    const Sound clip = GetClipForScene(sceneName);
    // Scenes that share a tune, such as the three admin ones, pass here without restarting it.
    if (audioSource->clip == clip && audioSource->IsPlaying()) return;
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
}

Sound MusicManager::GetClipForScene(std::string_view sceneName) const {
    static constexpr std::pair<std::string_view, Sound MusicManager::*> Tunes[] = {
        {"AdminParentScene", &MusicManager::adminGroupMusic},
        {"CreateStudentAccountScene", &MusicManager::adminGroupMusic},
        {"ManageStudentAccountScene", &MusicManager::adminGroupMusic},
        {"MainMenuScene", &MusicManager::mainMenuMusic},
        {"GameplayScene", &MusicManager::gameplayMusic},
        {"CreditsScene", &MusicManager::otherMusic},
    };
    for (const auto& [scene, slot] : Tunes) {
        if (scene == sceneName) return this->*slot;
    }
    // A scene outside the table gets an empty sound, so UpdateMusic stops the tune that was
    // playing.
    return {};
}

}  // namespace salita
