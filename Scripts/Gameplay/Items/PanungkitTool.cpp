/*
 * Carries a hand tool at a hold point and acts on what it touches. PickUp attaches it and makes
 * its body kinematic, OnLateFrame then poses it by the holder's facing, and Drop reverses both.
 * Contacts come in through OnTriggerEnter, where `isHeld` decides whether Dude may take the tool
 * or laundry may fall.
 */
#include "Gameplay/Items/PanungkitTool.h"

#include "Engine/Scene.h"
#include "Gameplay/Bosses/Boss.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Level1/SinampayItem.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Graphics/SpriteRenderer.h"
#include "Physics/Body.h"

namespace salita {

void PanungkitTool::OnCreate() {
    body = Get<Body>();
    toolRenderer = GetInChildren<SpriteRenderer>();
    if (toolRenderer) originalToolFlipX = toolRenderer->flipX;
}

void PanungkitTool::PickUp(Object* holdPoint) {
    if (!holdPoint) return;
    isHeld = true;
    if (body) {
        body->Stop();
        body->type = BodyType::Kinematic;
    }
    Owner().AttachTo(*holdPoint, heldOffset);
    playerRenderer = holdPoint->GetInParents<SpriteRenderer>();
    // Poses it at once, so that it does not spend a moment at `heldOffset` when directional
    // holding is on.
    OnLateFrame();
}

void PanungkitTool::OnLateFrame() {
    if (!isHeld || !useDirectionalHolding || !playerRenderer) return;
    const bool facesLeft = playerRenderer->flipX;
    Owner().local.position = facesLeft ? leftHeldOffset : rightHeldOffset;
    Owner().local.rotation = facesLeft ? leftRotationZ : rightRotationZ;
    // A picture that was flipped to begin with is turned the other way: originally flipped and
    // facing left gives unflipped.
    if (toolRenderer && flipSpriteWithPlayer) toolRenderer->flipX = facesLeft != originalToolFlipX;
}

void PanungkitTool::Drop(Vec2 worldPosition) {
    Owner().DetachAt(worldPosition);
    playerRenderer = nullptr;
    isHeld = false;
    // Only directional holding changes the rotation and the flip, so only then are they put back.
    if (useDirectionalHolding) {
        Owner().local.rotation = 0;
        if (toolRenderer) toolRenderer->flipX = originalToolFlipX;
    }
    if (body) body->type = BodyType::Dynamic;
    SetSimulated(body, Get<Collider>(), true);
    WaitForDudeToStepClear();
}

void PanungkitTool::OnTriggerEnter(Collider& other) {
    // A loose tool that touches Dude is offered to his hands and does nothing else. A held one
    // goes on to the checks below.
    if (!isHeld && other.HasTag(PlayerTag)) {
        if (PlayerPickup* hands = HandsOf(other)) hands->TryPickup(this);
        return;
    }
    if (auto* laundry = other.Get<SinampayItem>(); laundry && isHeld && other.HasTag(SinampayTag)) {
        laundry->FallDown();
        if (auto* manager = FindFirst<PuzzleManager>()) manager->OnSinampayKnockedDown();
    }
    if (auto* boss = other.Get<Boss>()) boss->TakeSpearHit();
}

}  // namespace salita
