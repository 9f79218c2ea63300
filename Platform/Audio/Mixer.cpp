#include "Audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "Core/Log.h"

namespace salita {
namespace {

constexpr int Channels = 24;
constexpr float LongestLayeredClip = 4;  // seconds

int Loudness(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

class Mixer::Device {
public:
    Device() { Mix_AllocateChannels(Channels); }

    ~Device() {
        music.reset();
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Layer(Voice voice, const Sound& sound, float volume) {
        const auto [entry, isNew] = chunks.try_emplace(sound.Name(), nullptr, &Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(sound.File().c_str()));
        const int channel = Mix_GroupAvailable(-1);
        if (!entry->second || channel < 0) return;
        Mix_Volume(channel, Loudness(volume));
        Mix_PlayChannel(channel, entry->second.get(), 0);
        voices.at(channel) = voice;
    }

    void StopLayer(Voice voice) {
        for (int channel = 0; channel < Channels; ++channel) {
            if (voices.at(channel) == voice) Mix_FadeOutChannel(channel, 40);
        }
    }

    void SetStream(const Stream& wanted) {
        music.reset(wanted.sound ? Mix_LoadMUS(wanted.sound.File().c_str()) : nullptr);
        Mix_VolumeMusic(Loudness(wanted.volume));
        if (music) Mix_PlayMusic(music.get(), wanted.loops ? -1 : 1);
    }

private:
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> chunks;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
    std::array<Voice, Channels> voices{};
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        return Log::Info("No sound device; playing in silence.");
    }
    device = std::make_unique<Device>();
    device->SetStream(stream);
}

Mixer::Voice Mixer::Play(const Sound& sound, float volume, bool loops) {
    const Voice voice = ++lastVoice;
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
    if (voice == stream.voice) {
        stream = {};
        if (device) device->SetStream(stream);
    } else if (device) {
        device->StopLayer(voice);
    }
}

}  // namespace salita
