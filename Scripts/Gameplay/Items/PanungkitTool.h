#pragma once

#include "Gameplay/Items/HeldToolType.h"
#include "Gameplay/Items/TakenByTouch.h"

namespace salita {

class Body;
class SpriteRenderer;

/// Any hand tool, from the laundry pole to the axe. Held, it knocks laundry down; held or loose, it hits a boss.
class PanungkitTool : public TakenByTouch {
public:
    HeldToolType toolType = HeldToolType::General;
    Vec2 heldOffset{0, 1.2f};

    /// Uses the settings below instead, by the way the holder faces.
    bool useDirectionalHolding = false;
    Vec2 rightHeldOffset{0.2f, -0.4f};
    Vec2 leftHeldOffset{-0.2f, -0.4f};
    float rightRotationZ = 0;
    float leftRotationZ = 0;
    bool flipSpriteWithPlayer = true;

    void PickUp(Object* holdPoint);
    void Drop(Vec2 worldPosition);

    HeldToolType GetToolType() const { return toolType; }
    bool IsHeld() const { return isHeld; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

    Ref<Body> body;
    Ref<SpriteRenderer> toolRenderer;
    Ref<SpriteRenderer> playerRenderer;
    bool isHeld = false;
    bool originalToolFlipX = false;
};

}  // namespace salita
