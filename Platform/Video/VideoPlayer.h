#pragma once

#include "Engine/Event.h"
#include "Ui/Widget.h"

namespace salita {

class TheoraDecoder;

/// Plays a video in its widget, as large as fits, on real time and with its tune if it has one.
class VideoPlayer : public Graphic {
public:
    std::string clip;  // under Assets/Video, without the ending; empty for none
    bool playOnStart = false;

    /// One of these ends each playing that is not stopped. Neither is raised from within Play.
    Event<> onEnded;
    Event<const std::string&> onError;

    VideoPlayer();
    ~VideoPlayer() override;

    /// From the clip's beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    void Paint(Painter& painter, const Widget::Brush& brush) const override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    std::unique_ptr<TheoraDecoder> decoder;
    std::string error;
    double seconds = 0;
    int voice = 0;
    bool isPlaying = false;
    bool isFetching = false;  // its file, in a browser that has not got it yet
    bool hasPicture = false;
    mutable bool pictureIsNew = false;
};

}  // namespace salita
