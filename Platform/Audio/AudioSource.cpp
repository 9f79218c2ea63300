/*
 * Plays a component's clip through the mixer and keeps the number of its latest voice, by which it
 * can be stopped.
 */
#include "Audio/AudioSource.h"

#include "Audio/Mixer.h"
#include "Engine/Time.h"

namespace salita {

void AudioSource::OnCreate() {
    if (playOnCreate) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    voice = Mixer::Current().Play(clip, volume, loop);
    startTime = Time::RealNow();
}

void AudioSource::Stop() {
    if (voice != 0) Mixer::Current().Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
    // The mixer does not report a clip's end, so without a loop it is reckoned from the start time
    // and the length.
    return voice != 0 && (loop || Time::RealNow() < startTime + clip.Length());
}

void AudioSource::PlayOneShot(const Sound& sound, float oneShotVolume) const {
    PlayOnce(sound, volume * oneShotVolume);
}

void PlayOnce(const Sound& sound, float volume) {
    if (sound) Mixer::Current().Play(sound, volume);
}

}  // namespace salita
