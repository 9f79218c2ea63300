#pragma once

#include "Audio/AudioSource.h"

namespace salita {

/// Plays the tune that belongs to each scene, and lets it go on where the next scene shares it. The first one outlives
/// its scene; a later one removes itself.
class MusicManager : public Component {
public:
    static inline Ref<MusicManager> Instance;

    Sound adminGroupMusic;
    Sound mainMenuMusic;
    Sound gameplayMusic;
    Sound otherMusic;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void UpdateMusic(const std::string& sceneName);
    Sound GetClipForScene(std::string_view sceneName) const;

    Ref<AudioSource> audioSource;
};

}  // namespace salita
