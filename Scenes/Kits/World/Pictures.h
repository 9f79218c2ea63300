#pragma once

#include "Graphics/Animator.h"
#include "Graphics/SpriteRenderer.h"
#include "Physics/Physics.h"

namespace salita {

/// The world's sorting layers, back to front.
namespace Depth {

// Words on signs and boards come over Dude and what he carries, so that they can always be read.
enum : int { Backdrop, Scenery, BehindTerrain, Terrain, Props, Equipment, Dude, Things, Words, Water, Effects };

}  // namespace Depth

/// Points of a picture.
namespace Pivot {

constexpr Vec2 Middle{0.5f, 0.5f}, Foot{0.5f, 0}, Top{0.5f, 1};

}  // namespace Pivot

struct PictureLook {
    int depth = Depth::Props;
    Vec2 pivot = Pivot::Middle;
    float scale = 1;  // of the picture alone, not of the object
    bool flip = false;
};

/// Shows a picture at an object.
SpriteRenderer& AddPicture(Object& object, std::string_view sprite, const PictureLook& look = {});

/// The same on a new child: stretched over, or repeated across, a rectangle around the parent.
SpriteRenderer& AddStretched(Object& parent, std::string_view sprite, const Rect& rect, int depth);
SpriteRenderer& AddTiled(Object& parent, std::string_view sprite, const Rect& rect, int depth);

/// Loops the pictures `stem`-1 to `stem`-`count` at an object.
Animator& AddLoop(Object& object, std::string_view stem, int count, float framesPerSecond,
                  const PictureLook& look = {});

/// Colliders over a rectangle around their object.
Collider& AddTrigger(Object& object, const Rect& rect);
Collider& AddSolid(Object& object, const Rect& rect, LayerMask layer);
Collider& AddOneWay(Object& object, const Rect& rect);

}  // namespace salita
