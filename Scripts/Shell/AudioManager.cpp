/*
 * Plays every cue through one shared audio source, picking the sound by a pointer to its member.
 */
#include "Shell/AudioManager.h"

#include "Engine/Scene.h"

namespace salita {

void AudioManager::OnCreate() {
    if (BecomeLastingInstance(*this, Instance)) audioSource = Get<AudioSource>();
}

void AudioManager::PlayClip(Sound AudioManager::*slot) {
    if (Instance && Instance->audioSource) Instance->audioSource->PlayOneShot(*Instance.*slot);
}

}  // namespace salita
