#include "Kits/Interface/VideoPanel.h"

#include "Engine/Screen.h"

namespace salita {

VideoPanel AddVideoPanel(Object& canvas, std::string name, std::string clip) {
    Object& root = AddGroup(canvas, std::move(name));
    root.Get<Widget>()->blocksTouches = true;

    // A wider or a taller screen shows the video in a frame, like a film at an evening fiesta.
    AddCoverImage(root, "Screens/fiesta").color = Theme::Twilight;
    AddBox(root, "Frame", {.size = Screen::LeastCanvas + Vec2{16, 16}}, {Theme::Night, Theme::Gold, 8});

    auto& player = AddGroup(root, "Video", {.size = Screen::LeastCanvas}).Add<VideoPlayer>();
    player.clip = std::move(clip);
    return {root, player};
}

Button& AddSkipButton(const VideoPanel& panel) {
    return AddButton(panel.root, "Laktawan", {Anchor::TopRight, {-148, -70}, {248, 92}},
                     {Theme::Cream, "skip", "Skip"});
}

}  // namespace salita
