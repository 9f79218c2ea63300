#pragma once

#include "Audio/Sound.h"
#include "Engine/Component.h"

namespace salita {

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when its object is switched off.
/// Sounds have no position: a screen of this size is heard whole.
class AudioSource : public Component {
public:
    Sound clip;
    float volume = 1;
    bool loop = false;
    bool playOnCreate = false;

    /// From the clip's beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void PlayOneShot(const Sound& sound, float oneShotVolume = 1) const;

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }

    int voice = 0;
    double startTime = 0;
};

/// A one-shot that needs no source, and so outlives whatever made it. Skips a missing clip.
void PlayOnce(const Sound& sound, float volume = 1);

}  // namespace salita
