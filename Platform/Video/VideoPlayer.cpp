/*
 * Play opens the clip and decodes its first picture at once; OnFrame then moves the clock, asks
 * the decoder for the picture due and turns its final states into events. Paint draws whatever
 * picture the decoder holds.
 */
#include "Video/VideoPlayer.h"

#include "Audio/Mixer.h"
#include "Core/Assets.h"
#include "Engine/AssetPacks.h"
#include "Engine/Time.h"
#include "Graphics/Painter.h"
#include "Video/TheoraDecoder.h"

namespace salita {
namespace {

constexpr float LongestAdvance = 0.25f;  // seconds; after a stall, catching up would only stall again

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnStart() {
    if (playOnStart) Play();
}

void VideoPlayer::Play() {
    Stop();
    isPlaying = true;
    seconds = 0;
    // While the file is still on its way, isPlaying stays true and OnFrame asks again, then starts
    // over through Play.
    isFetching = !AssetPacks::Fetch("Video/" + clip + ".ogv");
    if (isFetching) return;
    decoder = TheoraDecoder::Open(AssetPath("Video/" + clip + ".ogv"), error);
    // A failure is not reported here: the missing or damaged decoder makes the next OnFrame raise
    // onError.
    hasPicture = pictureIsNew = decoder && decoder->AdvanceTo(0) == TheoraDecoder::Status::NewFrame;
    if (const Sound tune = Sound::IfPresent("video-" + clip); tune && hasPicture) voice = Mixer::Current().Play(tune);
}

void VideoPlayer::Stop() {
    isPlaying = hasPicture = isFetching = false;
    decoder.reset();
    // Zero means no voice, so a second Stop leaves the mixer alone.
    if (voice != 0) Mixer::Current().Stop(std::exchange(voice, 0));
}

void VideoPlayer::OnFrame() {
    if (isFetching && AssetPacks::Fetch("Video/" + clip + ".ogv")) Play();
    if (!isPlaying || isFetching) return;
    seconds += std::fmin(Time::RealDelta(), LongestAdvance);
    switch (decoder ? decoder->AdvanceTo(seconds) : TheoraDecoder::Status::Damaged) {
        case TheoraDecoder::Status::Unchanged: return;
        case TheoraDecoder::Status::NewFrame: hasPicture = pictureIsNew = true; return;
        // The decoder is kept, so the last picture stays on show.
        case TheoraDecoder::Status::Ended: isPlaying = false; return onEnded.Raise();
        case TheoraDecoder::Status::Damaged:
            // Chosen before Stop, which drops the decoder. As a copy, it also survives a handler
            // that calls Play and so rewrites `error`.
            const std::string message = decoder ? "the video is damaged" : error;
            Stop();
            return onError.Raise(message);
    }
}

void VideoPlayer::Paint(Painter& painter, const Widget::Brush& brush) const {
    if (!hasPicture) return;
    const VideoFrame frame = decoder->Frame();
    const Vec2 own{static_cast<float>(frame.width), static_cast<float>(frame.height)};
    const Rect room = brush.pose.Enclose(brush.rect);
    // The smaller ratio keeps the shape: 640 by 360 in a room of 800 by 600 is scaled by 1.25, to
    // 800 by 450.
    const Vec2 size = own * std::fmin(room.Size().x / own.x, room.Size().y / own.y);
    painter.DrawVideo(frame, std::exchange(pictureIsNew, false), Rect::Around(room.Centre(), size));
}

}  // namespace salita
