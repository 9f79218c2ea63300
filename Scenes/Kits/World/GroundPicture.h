#pragma once

#include "Engine/Component.h"

namespace salita {

class SpriteRenderer;

/// Draws a block of ground once the scene is built. Blocks that touch become one mass: the pattern runs on across
/// them, and only what lies open gets an outline or turf.
class GroundPicture : public Component {
public:
    Rect rect;
    std::string tiles;         // a set of Art/Terrain
    bool standsApart = false;  // behind the place's own ground, and joined only to its like

private:
    void OnCreate() override;
    SpriteRenderer& Lay(std::string_view part, const Rect& area, int order);
};

}  // namespace salita
