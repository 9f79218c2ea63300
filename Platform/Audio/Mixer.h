#pragma once

#include <memory>

#include "Audio/Sound.h"
#include "Core/Service.h"
#include "Engine/Event.h"

namespace salita {

/// The loudspeaker. Until a device is open, and when there is none, everything plays on in silence.
///
/// Short clips are layered freely. A looping or long one is streamed from its file and replaces the one before.
class Mixer : public Service<Mixer> {
public:
    using Voice = int;  // one playing of one clip; never 0

    Event<const Sound&> played;

    Mixer();
    ~Mixer();

    /// This can take a while, so it is best left until the first picture is up.
    void OpenDevice();

    Voice Play(const Sound& sound, float volume = 1, bool loops = false);
    void Stop(Voice voice);

private:
    class Device;

    struct Stream {
        Voice voice = 0;
        Sound sound;
        float volume = 1;
        bool loops = false;
    };

    std::unique_ptr<Device> device;
    Stream stream;
    Voice lastVoice = 0;
};

}  // namespace salita
