/*
 * Plays sounds through SDL_mixer, which is loaded when the device is opened. Short clips are
 * layered on channels, while a looping or long one takes the single music stream. Mixer numbers
 * the voices and remembers the stream even without a device, so a loop that was asked for early
 * starts once OpenDevice succeeds.
 */
#include "Audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "Core/Library.h"
#include "Core/Log.h"

namespace salita {
namespace {

constexpr int Channels = 24;
constexpr float LongestLayeredClip = 4;  // seconds

// From the range 0 to 1 to SDL_mixer's 0 to 128: 0.5 gives 64.
int Loudness(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

#define SALITA_MIXER_FUNCTIONS(Each)                                                                                  \
    Each(Mix_, OpenAudio) Each(Mix_, AllocateChannels) Each(Mix_, CloseAudio) Each(Mix_, Quit) Each(Mix_, LoadWAV)    \
        Each(Mix_, FreeChunk) Each(Mix_, LoadMUS) Each(Mix_, FreeMusic) Each(Mix_, GroupAvailable) Each(Mix_, Volume) \
            Each(Mix_, PlayChannel) Each(Mix_, FadeOutChannel) Each(Mix_, VolumeMusic) Each(Mix_, PlayMusic)

/// SDL_mixer, opened only with the device: it brings a score of codec libraries.
struct MixerLibrary {
    SALITA_MIXER_FUNCTIONS(SALITA_LIBRARY_POINTER)

    /// Throws when it cannot be opened.
    static const MixerLibrary& Open() {
        return OpenOnce<MixerLibrary>("libSDL2_mixer-2.0.so.0", [](const Library& library, MixerLibrary& functions) {
            SALITA_MIXER_FUNCTIONS(SALITA_LIBRARY_FIND)
        });
    }
};

#undef SALITA_MIXER_FUNCTIONS

}  // namespace

class Mixer::Device {
public:
    explicit Device(const MixerLibrary& mix) : mix(mix) { mix.AllocateChannels(Channels); }

    ~Device() {
        // Music and chunks must be freed while the mixer is still open. Left to the members' own
        // destructors, they would be freed after it had closed.
        music.reset();
        chunks.clear();
        mix.CloseAudio();
        mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Layer(Voice voice, const Sound& sound, float volume) {
        const auto [entry, isNew] = chunks.try_emplace(sound.Name(), nullptr, mix.FreeChunk);
        // Loaded at the first playing and kept. A clip that fails to load keeps its empty entry,
        // so it stays silent and is not tried again.
        if (isNew) entry->second.reset(mix.LoadWAV(sound.File().c_str()));
        // Gives -1 when all 24 channels are busy. The new clip is then dropped, and none that is
        // playing is cut off.
        const int channel = mix.GroupAvailable(-1);
        if (!entry->second || channel < 0) return;
        mix.Volume(channel, Loudness(volume));
        mix.PlayChannel(channel, entry->second.get(), 0);
        voices.at(channel) = voice;
    }

    void StopLayer(Voice voice) {
        for (int channel = 0; channel < Channels; ++channel) {
            // A channel keeps its voice after the clip has ended. Fading an idle channel does
            // nothing, and a channel in use again carries the newer voice.
            if (voices.at(channel) == voice) mix.FadeOutChannel(channel, 40);
        }
    }

    void SetStream(const Stream& wanted) {
        // Freeing the old music also stops it, so an empty stream means silence.
        music.reset(wanted.sound ? mix.LoadMUS(wanted.sound.File().c_str()) : nullptr);
        mix.VolumeMusic(Loudness(wanted.volume));
        if (music) mix.PlayMusic(music.get(), wanted.loops ? -1 : 1);
    }

private:
    const MixerLibrary& mix;
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> chunks;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, mix.FreeMusic};
    std::array<Voice, Channels> voices{};
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
    const MixerLibrary* mix = nullptr;
    try {
        mix = &MixerLibrary::Open();
    } catch (const std::exception& error) {
        return Log::Info("No sound library ({}); playing in silence.", error.what());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        return Log::Info("No sound device; playing in silence.");
    }
    device = std::make_unique<Device>(*mix);
    // Starts the loop that was asked for while there was no device, if it has not been stopped
    // since.
    device->SetStream(stream);
}

Mixer::Voice Mixer::Play(const Sound& sound, float volume, bool loops) {
    const Voice voice = ++lastVoice;
    // Without a device an unlooped clip is not measured, which spares opening its file, and it is
    // not remembered for later.
    if (loops || (device && sound.Length() > LongestLayeredClip)) {
        stream = {voice, sound, volume, loops};
        if (device) device->SetStream(stream);
    } else if (device) {
        device->Layer(voice, sound, volume);
    }
    played.Raise(sound);
    return voice;
}

void Mixer::Stop(Voice voice) {
    // A voice whose stream was replaced no longer matches, so stopping it late leaves the newer
    // stream alone.
    if (voice == stream.voice) {
        stream = {};
        if (device) device->SetStream(stream);
    } else if (device) {
        device->StopLayer(voice);
    }
}

}  // namespace salita
