#include "Audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

#include "Core/Log.h"

namespace salita {
namespace {

constexpr int Channels = 24;
constexpr float LongestLayeredClip = 4;  // seconds
constexpr const char* MixerFile = "libSDL2_mixer-2.0.so.0";

int Loudness(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

#define SALITA_MIXER_FUNCTIONS(Each)                                                                               \
    Each(OpenAudio) Each(AllocateChannels) Each(CloseAudio) Each(Quit) Each(LoadWAV) Each(FreeChunk) Each(LoadMUS) \
        Each(FreeMusic) Each(GroupAvailable) Each(Volume) Each(PlayChannel) Each(FadeOutChannel) Each(VolumeMusic) \
            Each(PlayMusic)

/// SDL_mixer, loaded only when a device opens. It brings a score of codec libraries, and loading them all with the
/// program held up its first picture.
struct MixerLibrary {
#define SALITA_DECLARE(name) decltype(&Mix_##name) name = nullptr;
    SALITA_MIXER_FUNCTIONS(SALITA_DECLARE)
#undef SALITA_DECLARE

    /// Or nothing when it cannot be loaded.
    static const MixerLibrary* Load() {
        static const auto loaded = []() -> std::optional<MixerLibrary> {
            void* object = SDL_LoadObject(MixerFile);
            MixerLibrary library;
            const auto find = [object]<class F>(F& function, const char* name) {
                function = reinterpret_cast<F>(SDL_LoadFunction(object, name));
                return function != nullptr;
            };
#define SALITA_FIND(name) &&find(library.name, "Mix_" #name)
            if (object SALITA_MIXER_FUNCTIONS(SALITA_FIND)) return library;
#undef SALITA_FIND
            return std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

#undef SALITA_MIXER_FUNCTIONS

}  // namespace

class Mixer::Device {
public:
    explicit Device(const MixerLibrary& mix) : mix(mix) { mix.AllocateChannels(Channels); }

    ~Device() {
        music.reset();
        chunks.clear();
        mix.CloseAudio();
        mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Layer(Voice voice, const Sound& sound, float volume) {
        const auto [entry, isNew] = chunks.try_emplace(sound.Name(), nullptr, mix.FreeChunk);
        if (isNew) entry->second.reset(mix.LoadWAV(sound.File().c_str()));
        const int channel = mix.GroupAvailable(-1);
        if (!entry->second || channel < 0) return;
        mix.Volume(channel, Loudness(volume));
        mix.PlayChannel(channel, entry->second.get(), 0);
        voices.at(channel) = voice;
    }

    void StopLayer(Voice voice) {
        for (int channel = 0; channel < Channels; ++channel) {
            if (voices.at(channel) == voice) mix.FadeOutChannel(channel, 40);
        }
    }

    void SetStream(const Stream& wanted) {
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
    const MixerLibrary* mix = MixerLibrary::Load();
    if (!mix) return Log::Info("No sound library ({}); playing in silence.", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        return Log::Info("No sound device; playing in silence.");
    }
    device = std::make_unique<Device>(*mix);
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
