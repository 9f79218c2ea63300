/*
 * Fills the sound and music players with their clips, and adds looping sources for background
 * sound. Cues and music sit on separate objects, each with its own manager. Ambience is a loop
 * whose clip is chosen by the place's name.
 */
#include "Kits/SoundPlayers.h"

#include "Shell/AudioManager.h"
#include "Shell/MusicManager.h"

namespace salita {

void AddSoundPlayers(Scene& scene) {
    Object& cues = scene.Add("Sound player");
    cues.Add<AudioSource>();
    auto& audio = cues.Add<AudioManager>();
    audio.generalAudio = Sound("general");
    audio.clickAudio = Sound("click");
    audio.noteAudio = Sound("note");
    audio.npcAudio = Sound("npc");
    audio.dropAudio = Sound("drop");
    audio.successAudio = Sound("success");
    audio.coinAudio = Sound("coin");
    audio.throwAudio = Sound("throw");
    audio.gameOverAudio = Sound("game-over");

    auto& music = scene.Add("Music player").Add<MusicManager>();
    music.mainMenuMusic = Sound("title-tune");
    music.adminGroupMusic = Sound("guardian-tune");
}

void AddSoundLoop(Scene& scene, std::string sound) {
    auto& source = scene.Add("Sound loop").Add<AudioSource>();
    source.clip = Sound(std::move(sound));
    // The source starts by itself, so no caller has to keep it.
    source.loop = source.playOnCreate = true;
}

void AddAmbience(Scene& scene, std::string_view place) {
    // "town" plays "ambience-town", so a place needs a clip of that name.
    AddSoundLoop(scene, "ambience-" + std::string(place));
}

}  // namespace salita
