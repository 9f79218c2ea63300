#pragma once

#include "Audio/AudioSource.h"

namespace salita {

/// The game's nine sound cues. The first one outlives its scene; a later one removes itself.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    Sound generalAudio;
    Sound clickAudio;
    Sound noteAudio;
    Sound npcAudio;
    Sound dropAudio;
    Sound successAudio;
    Sound coinAudio;
    Sound throwAudio;
    Sound gameOverAudio;

    // Each is silent while there is no instance.
    static void PlayGeneral() { PlayClip(&AudioManager::generalAudio); }
    static void PlayClick() { PlayClip(&AudioManager::clickAudio); }
    static void PlayNote() { PlayClip(&AudioManager::noteAudio); }
    static void PlayNPC() { PlayClip(&AudioManager::npcAudio); }
    static void PlayDrop() { PlayClip(&AudioManager::dropAudio); }
    static void PlaySuccess() { PlayClip(&AudioManager::successAudio); }
    static void PlayCoin() { PlayClip(&AudioManager::coinAudio); }
    static void PlayThrow() { PlayClip(&AudioManager::throwAudio); }
    static void PlayGameOver() { PlayClip(&AudioManager::gameOverAudio); }

private:
    void OnCreate() override;
    static void PlayClip(Sound AudioManager::*slot);

    Ref<AudioSource> audioSource;
};

}  // namespace salita
