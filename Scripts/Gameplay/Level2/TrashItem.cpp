/*
 * Records how a piece looked and stood at creation, changes that while it is carried or sorted,
 * and writes it back on a reset. Carrying hangs the piece under a hold point and draws it in front
 * of its carrier. Sorting switches it off but doesn't destroy it, so the same object can return.
 */
#include "Gameplay/Level2/TrashItem.h"

#include "Gameplay/Level2/CleaningTool.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Graphics/SpriteRenderer.h"
#include "Physics/Collider.h"

namespace salita {
namespace {

// Pairs compare the layer first: layer 2, order 0 lies in front of layer 1, order 50. A tie keeps
// the current picture, and a null one loses to the other.
const SpriteRenderer* ChooseFrontRenderer(const SpriteRenderer* current, const SpriteRenderer* candidate) {
    if (!current || !candidate) return current ? current : candidate;
    const auto depth = [](const SpriteRenderer* one) { return std::pair{one->sortingLayer, one->sortingOrder}; };
    return depth(candidate) > depth(current) ? candidate : current;
}

/// The frontmost picture of the tool that the hold point belongs to, and of whoever holds that tool.
const SpriteRenderer* FrontRendererAround(const Object& holdPoint) {
    const SpriteRenderer* front = nullptr;
    if (const auto* tool = holdPoint.GetInParents<CleaningTool>()) {
        for (const auto* picture : tool->Owner().GetAllInChildren<SpriteRenderer>(Search::Everything))
            front = ChooseFrontRenderer(front, picture);
    }
    const auto* hands = holdPoint.GetInParents<PlayerPickup>();
    return hands ? ChooseFrontRenderer(front, hands->Get<SpriteRenderer>()) : front;
}

}  // namespace

const char* CategoryName(TrashCategory category) {
    // Indexed by the enum's value, so the names must stay in the order of TrashCategory.
    constexpr const char* Names[] = {"Biodegradable", "NonBiodegradable", "Recyclable"};
    return Names[static_cast<int>(category)];
}

// The snapshot must be taken before anything moves the piece, since every reset goes back to it.
// Rotation is taken from the world pose but scale is local, so the scale means something only
// under the starting parent.
void TrashItem::OnCreate() {
    body = Get<Body>();
    trashCollider = Get<Collider>();
    for (auto* picture : Owner().GetAllInChildren<SpriteRenderer>(Search::Everything))
        spriteRenderers.push_back({picture, picture->sortingLayer, picture->sortingOrder});

    startingParent = Owner().Parent();
    startingPosition = Position();
    startingRotation = Owner().WorldPose().rotation;
    startingScale = Owner().local.scale;
    if (!body) return;
    startingBodyType = body->type;
    startingGravityScale = body->gravityScale;
    startingSimulation = body->simulated;
}

void TrashItem::PickUp(Object* holdPoint) {
    if (!holdPoint || hasBeenSorted) return;
    const SpriteRenderer* front = FrontRendererAround(*holdPoint);  // before its own pictures join the tool's

    isBeingHeld = true;
    SetSimulated(body, trashCollider, false);
    // A kinematic body isn't moved by gravity or forces, so physics won't pull the piece off the
    // hold point.
    if (body) {
        body->type = BodyType::Kinematic;
        body->gravityScale = 0;
    }
    Owner().AttachTo(*holdPoint);
    DrawInFrontOf(front);
}

void TrashItem::MoveToHoldPoint(Object* holdPoint) {
    if (isBeingHeld && holdPoint && Owner().Parent() != holdPoint) Owner().AttachTo(*holdPoint);
}

void TrashItem::MarkAsSorted() {
    hasBeenSorted = true;
    isBeingHeld = false;
    // Out of the tool's hierarchy, the piece no longer shares the fate of the tool when that is
    // destroyed.
    Owner().SetParent(nullptr);
    SetSimulated(body, trashCollider, false);
    Owner().SetActive(false);
}

void TrashItem::ReturnToStartingPosition() {
    hasBeenSorted = isBeingHeld = false;
    Owner().SetActive(true);
    // The parent comes before the pose and the local scale, which are restored under it.
    Owner().SetParent(startingParent);
    Owner().SetPosition(startingPosition);
    Owner().SetRotation(startingRotation);
    Owner().local.scale = startingScale;
    RestoreOriginalSorting();

    SetSimulated(body, trashCollider, true);
    if (!body) return;
    // Must follow SetSimulated, which has just switched simulation on; a body that began without
    // it gets its own setting back.
    body->simulated = startingSimulation;
    body->type = startingBodyType;
    body->gravityScale = startingGravityScale;
}

// With a front picture of order 5 and the default offset of 10, the piece's pictures get 15, 16,
// 17 and so on, in list order. With none, each keeps its layer and gets its original order plus
// 10. Neither case builds on the current order, so repeated pickups don't add up.
void TrashItem::DrawInFrontOf(const SpriteRenderer* front) {
    for (int i = 0; i < std::ssize(spriteRenderers); ++i) {
        const Picture& picture = spriteRenderers[i];
        if (!picture.renderer) continue;
        if (front) picture.renderer->sortingLayer = front->sortingLayer;
        picture.renderer->sortingOrder = (front ? front->sortingOrder + i : picture.originalOrder) + carriedOrderOffset;
    }
}

void TrashItem::RestoreOriginalSorting() {
    for (const Picture& picture : spriteRenderers) {
        if (!picture.renderer) continue;
        picture.renderer->sortingLayer = picture.originalLayer;
        picture.renderer->sortingOrder = picture.originalOrder;
    }
}

}  // namespace salita
