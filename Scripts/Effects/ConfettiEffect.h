#pragma once

#include "Engine/Component.h"

namespace salita {

/// Lets its widget's children flutter down through it for ever, on real time. They start above it when it is shown.
class ConfettiEffect : public Component {
public:
    float fallSpeed = 170;  // canvas pixels per second, on average
    float sway = 24;        // canvas pixels to either side

private:
    struct Piece {
        Ref<Object> object;
        float across = 0;  // share of the width
        float delay = 0;   // share of the height
        float pace = 1;
    };

    void OnEnable() override;
    void OnFrame() override;

    std::vector<Piece> pieces;
    float seconds = 0;
};

}  // namespace salita
