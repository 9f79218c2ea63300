/*
 * Lets the player drag a spawned object with the pointer and decides where it ends up. OnFrame
 * starts, follows and ends the drag, and activeDraggedObject is shared so that one object moves at
 * a time. On release the object goes to Dude if he is near and accepts it, else a bridge may snap
 * into a zone, else it glides to a resting place. Its physics is off from the grab until one of
 * these outcomes turns it on again.
 */
#include "Gameplay/Puzzle/TouchDragSpawnedObject.h"

#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Gameplay/Clearance.h"
#include "Gameplay/Items/BirdRideable.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Items/Throwables.h"
#include "Gameplay/Items/WingsItem.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/Puzzle/BridgeSnapZone.h"
#include "Graphics/Camera.h"
#include "Input/Input.h"
#include "Physics/Physics.h"

namespace salita {
namespace {

// The ground search starts this far above the pointer, so that ground slightly above the release
// point is found too; it ends 8 below it.
constexpr float GroundSearchLift = 2;
constexpr float GroundSearchLength = 10;

}  // namespace

void TouchDragSpawnedObject::OnCreate() {
    rb = Get<Body>();
    col = Get<Collider>();
}

void TouchDragSpawnedObject::OnStart() {
    if (!dragCamera) dragCamera = Camera::Main();
    if (!dragCamera) Log::Error("{}: Drag Camera is not assigned.", Name());
    if (!col) Log::Error("{}: no 2D collider was found.", Name());
}

void TouchDragSpawnedObject::OnDisable() {
    // An object disabled in mid-drag must give up the shared slot, or no other could be dragged.
    if (IsDragging()) activeDraggedObject = nullptr;
}

void TouchDragSpawnedObject::OnFrame() {
    const Pointer* pointer = Input::Current().PrimaryPointer();
    // A gliding object cannot be grabbed, since the drag and the routine would both set its
    // position.
    if (!dragCamera || !col || glide || !pointer) return;

    const Vec2 point = dragCamera->ScreenToWorld(pointer->position);
    if (pointer->wasPressed) TryBeginDrag(point);
    if (!IsDragging()) return;
    // Also done in the frame of the release, so EndDrag works from the final position.
    Owner().SetPosition(point + dragOffset);
    if (pointer->wasReleased) EndDrag(point);
}

bool TouchDragSpawnedObject::IsWithDude() const {
    const auto* bird = Get<BirdRideable>();
    const auto* throwable = Get<ThrowableItem>();
    return GetInParents<PlayerPickup>() || (bird && bird->IsMounted()) || (throwable && !throwable->IsLoose());
}

void TouchDragSpawnedObject::TryBeginDrag(Vec2 point) {
    if (activeDraggedObject || !col->IsRunning() || !col->Contains(point) || IsWithDude()) return;
    activeDraggedObject = this;
    // Keeps the grabbed spot under the pointer. An object at (5, 2) grabbed at (4.5, 2.5) gets the
    // offset (0.5, -0.5), and with the pointer at (7, 3) it is at (7.5, 2.5).
    dragOffset = Position() - point;
    SetSimulated(rb, nullptr, false);
}

void TouchDragSpawnedObject::EndDrag(Vec2 point) {
    activeDraggedObject = nullptr;
    if (TryHandOver(point) || TrySnapBridge(point)) return;
    Owner().SetParent(nullptr);
    glide = StartRoutine(GlideTo(RestingPlace(point)));
}

bool TouchDragSpawnedObject::TryHandOver(Vec2 point) {
    const Object* dude = FindByTag(PlayerTag, Search::Everything);
    if (!dude) {
        Log::Warning("No object tagged Player found.");
        return false;
    }
    auto* hands = dude->GetInParents<PlayerPickup>();
    if (!hands || !dude->IsActive() || Distance(point, hands->Position()) > playerDropRadius) return false;

    // Physics is back on before the hands take the object, since nothing here touches it after
    // they accept. After a refusal it goes off again for the glide.
    SetSimulated(rb, nullptr, true);
    if (GiveTo(*hands)) return true;
    SetSimulated(rb, nullptr, false);
    return false;
}

bool TouchDragSpawnedObject::GiveTo(PlayerPickup& hands) const {
    switch (objectType) {
        case SpawnedObjectType::Tool: return hands.TryPickup(Get<PanungkitTool>());
        case SpawnedObjectType::Wings: return hands.TryEquipWings(Get<WingsItem>());
        case SpawnedObjectType::Bird: return hands.TryRideBird(Get<BirdRideable>());
        case SpawnedObjectType::Garlic: return hands.TryPickupGarlic(Get<GarlicItem>());
        case SpawnedObjectType::HolyWater: return hands.TryPickupHolyWater(Get<HolyWaterItem>());
        case SpawnedObjectType::Spear: return hands.TryPickupSpear(Get<SpearItem>());
        // Types without a case, such as the bridge, are never handed over.
        default: return false;
    }
}

bool TouchDragSpawnedObject::TrySnapBridge(Vec2 point) {
    if (objectType != SpawnedObjectType::Bridge) return false;
    for (const Collider* collider : Physics::OverlapPoint(point)) {
        if (const auto* zone = collider->GetInParents<BridgeSnapZone>()) {
            zone->SnapBridge(&Owner(), rb);
            return true;
        }
    }
    return false;
}

Vec2 TouchDragSpawnedObject::RestingPlace(Vec2 point) const {
    // The height of the object's origin above its collider's bottom. With the origin at 3 and the
    // bottom at 2.5 it is 0.5, so on ground at 1 the object rests at 1.5.
    const float standingHeight = Position().y - col->Bounds().min.y;
    const auto ground = Physics::RayCast(point + Vec2{0, GroundSearchLift}, {0, -1}, GroundSearchLength, groundLayer);
    // Without ground in reach the object stays where the pointer let go of it.
    const Vec2 target = ground ? Vec2{point.x, ground->point.y + standingHeight} : point;

    // Inside solid ground it would be buried for good.
    if (!IsInsideSolid(target, groundLayer)) return target;
    return AtDudesFeet(standingHeight).value_or(target);
}

Routine TouchDragSpawnedObject::GlideTo(Vec2 target) {
    const Vec2 start = Position();
    // A duration of 0 skips the loop, and with it the division, and the object lands on the target
    // at once.
    for (float elapsed = 0; elapsed < groundSnapDuration;) {
        elapsed += Time::RealDelta();
        Owner().SetPosition(Lerp(start, target, groundSnapCurve(Clamp01(elapsed / groundSnapDuration))));
        co_await NextFrame();
    }
    // The last step must not depend on the curve ending at exactly 1.
    Owner().SetPosition(target);
    // Turned on only after the glide, so that gravity does not pull against it.
    SetSimulated(rb, nullptr, true);
}

}  // namespace salita
