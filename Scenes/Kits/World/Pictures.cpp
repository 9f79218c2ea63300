/*
 * Turns sprites and rectangles into renderers, animators and colliders. AddPicture puts a sprite
 * on the object itself, while the stretched and tiled kinds use it on a new child at the
 * rectangle's centre. The colliders share one helper and differ in their layer and flags.
 */
#include "Kits/World/Pictures.h"

#include "Gameplay/Layers.h"

namespace salita {
namespace {

// The collider goes on the object itself, so the rectangle's centre becomes an offset: from (-0.4,
// -1) to (0.4, 3) gives a size of 0.8 by 4 and an offset of (0, 1).
Collider& AddCollider(Object& object, const Rect& rect) {
    auto& collider = object.Add<Collider>();
    collider.size = rect.Size();
    collider.offset = rect.Centre();
    return collider;
}

}  // namespace

SpriteRenderer& AddPicture(Object& object, std::string_view sprite, const PictureLook& look) {
    auto& picture = object.Add<SpriteRenderer>();
    picture.sprite = Sprite(sprite);
    picture.sortingLayer = look.depth;
    picture.pivot = look.pivot;
    picture.flipX = look.flip;
    // Sizing the picture rather than the object leaves children and colliders as they are.
    if (look.scale != 1) picture.size = picture.sprite.WorldSize() * look.scale;
    return picture;
}

SpriteRenderer& AddStretched(Object& parent, std::string_view sprite, const Rect& rect, int depth) {
    auto& picture = AddPicture(parent.AddChild(std::string(sprite), rect.Centre()), sprite, {depth});
    picture.size = rect.Size();
    return picture;
}

SpriteRenderer& AddTiled(Object& parent, std::string_view sprite, const Rect& rect, int depth) {
    auto& picture = AddStretched(parent, sprite, rect, depth);
    picture.tiles = true;
    return picture;
}

Animator& AddLoop(Object& object, std::string_view stem, int count, float framesPerSecond, const PictureLook& look) {
    const auto frames = Sprite::Frames(stem, count);
    // Shows the first frame from the start. `count` must be at least 1, since an empty list has no
    // front.
    AddPicture(object, frames.front().Name(), look);
    auto& animator = object.Add<Animator>();
    animator.clips = {{"Idle", frames, framesPerSecond}};
    return animator;
}

// Leaves the layer at its default, unlike the solid kinds.
Collider& AddTrigger(Object& object, const Rect& rect) {
    Collider& collider = AddCollider(object, rect);
    collider.isTrigger = true;
    return collider;
}

Collider& AddSolid(Object& object, const Rect& rect, LayerMask layer) {
    Collider& collider = AddCollider(object, rect);
    collider.layer = layer;
    return collider;
}

Collider& AddOneWay(Object& object, const Rect& rect) {
    Collider& collider = AddSolid(object, rect, Layer::Platform);
    collider.isOneWay = true;
    return collider;
}

}  // namespace salita
