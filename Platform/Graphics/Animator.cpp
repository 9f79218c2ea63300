/*
 * Once in each late frame, adds game time to the current clip, lets the chooser or the triggers
 * switch clips, then shows the picture for that moment.
 */
#include "Graphics/Animator.h"

#include <algorithm>

#include "Engine/Time.h"
#include "Graphics/SpriteRenderer.h"

namespace salita {

void Animator::Restart() {
    triggers.clear();
    current = 0;
    seconds = 0;
    ShowFrame();
}

void Animator::OnLateFrame() {
    seconds += Time::Delta();
    if (choose) {
        Play(choose());
    } else {
        // Triggers come in alphabetical order, so of two that match clips the later name wins.
        for (const std::string& trigger : triggers) Play(trigger);
    }
    triggers.clear();
    ShowFrame();
}

void Animator::Play(std::string_view name) {
    const std::size_t index =
        std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.name == name; }) - clips.begin();
    // Asking for the clip already playing must not restart it, as a chooser may name it in every
    // frame.
    if (index == clips.size() || index == current) return;
    current = index;
    seconds = 0;
}

void Animator::ShowFrame() const {
    if (clips.empty()) return;
    const Clip& clip = clips[current];
    if (auto* renderer = Get<SpriteRenderer>(); renderer && !clip.frames.empty()) {
        // At 8 pictures a second, 0.8 seconds gives 6: of 4 pictures, a loop shows index 2,
        // otherwise 3.
        const auto frame = static_cast<std::size_t>(seconds * clip.framesPerSecond);
        renderer->sprite =
            clip.frames[clip.loops ? frame % clip.frames.size() : std::min(frame, clip.frames.size() - 1)];
    }
    if (clip.motion) clip.motion(seconds);
}

void Animator::ListSprites(std::vector<Sprite>& sprites) const {
    for (const Clip& clip : clips) sprites.insert(sprites.end(), clip.frames.begin(), clip.frames.end());
}

}  // namespace salita
