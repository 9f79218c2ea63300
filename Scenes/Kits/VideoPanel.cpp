/*
 * Covers a canvas with a dark box that holds a video player, and can put a skip button on it,
 * whose action is left to the caller.
 */
#include "Kits/VideoPanel.h"

namespace salita {

VideoPanel AddVideoPanel(Object& canvas, std::string name, std::string clip) {
    Object& root = AddBox(canvas, std::move(name), Whole, {Theme::Night});
    // Presses must not reach what lies under the video.
    root.Get<Widget>()->blocksTouches = true;
    auto& player = AddGroup(root, "Video").Add<VideoPlayer>();
    player.clip = std::move(clip);
    return {root, player};
}

Button& AddSkipButton(const VideoPanel& panel) {
    return AddButton(panel.root, "Laktawan", {Anchor::TopRight, {-148, -70}, {248, 92}},
                     {Theme::Cream, "skip", "Skip"});
}

}  // namespace salita
