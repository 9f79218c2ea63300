#pragma once

#include "Kits/Interface/Controls.h"
#include "Video/VideoPlayer.h"

namespace salita {

/// A video over the whole screen that blocks all under it. It starts shown: show and hide `root`.
struct VideoPanel {
    Object& root;
    VideoPlayer& player;
};

/// An empty clip leaves the choice to a script.
VideoPanel AddVideoPanel(Object& canvas, std::string name, std::string clip = {});

/// The button named "Skip", in the panel's top right corner.
Button& AddSkipButton(const VideoPanel& panel);

}  // namespace salita
