#pragma once

#include <map>
#include <set>

#include "Engine/Component.h"
#include "Graphics/Sprite.h"

namespace salita {

/// Flips through pictures on its object's SpriteRenderer, on game time. Disabling it holds the picture.
class Animator : public Component, public SpriteUser {
public:
    struct Clip {
        std::string name;
        std::vector<Sprite> frames;
        float framesPerSecond = 8;
        bool loops = true;                  // or else it holds its last picture
        std::function<void(float)> motion;  // anything else that moves, by the seconds into the clip
    };

    /// The first one plays at the start.
    std::vector<Clip> clips;

    /// Names the clip for this frame. Without it, a trigger starts the clip of its own name.
    std::function<std::string_view()> choose;

    void SetFlag(const std::string& name, bool value) { flags[name] = value; }
    bool Flag(const std::string& name) const { return flags.contains(name) && flags.at(name); }

    /// A trigger lasts until the animator has had its next frame.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    bool WasTriggered(const std::string& name) const { return triggers.contains(name); }

    const std::string& CurrentClip() const { return clips.at(current).name; }

    /// Back to the beginning of the first clip, at once.
    void Restart();

    void ListSprites(std::vector<Sprite>& sprites) const override;

private:
    void OnLateFrame() override;
    void Play(std::string_view name);
    void ShowFrame() const;

    std::map<std::string, bool> flags;
    std::set<std::string> triggers;
    std::size_t current = 0;
    float seconds = 0;
};

}  // namespace salita
