/*
 * Keeps what the player holds, wears and rides in one reference per kind, and refreshes the
 * buttons after changes that affect them. Picking up checks the slot and the hold point, stores
 * the item and then passes it that point; dropping empties the slot before telling the item. A
 * bird differs in that it may refuse the rider. Riding also switches off his body and collider,
 * and FinishBirdDismount switches them on again and empties the bird's slot.
 */
#include "Gameplay/Player/PlayerPickup.h"

#include "Gameplay/Items/BirdRideable.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Items/Throwables.h"
#include "Gameplay/Items/WingsItem.h"
#include "Gameplay/Level1/SinampayItem.h"
#include "Gameplay/Level3/Level2Lock.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Graphics/SpriteRenderer.h"
#include "Physics/Body.h"
#include "Shell/AudioManager.h"

namespace salita {
namespace {

constexpr float SinampayPictureScale = 0.1f;

}  // namespace

void PlayerPickup::OnCreate() {
    spriteRenderer = Get<SpriteRenderer>();
    playerMovement = Get<PlayerMovement>();
    playerBody = Get<Body>();
    playerCollider = Get<Collider>();
    RefreshButtons();
}

void PlayerPickup::OnLateFrame() {
    if (!holdPoint || !spriteRenderer) return;
    holdPoint->local.position = FacesLeft() ? leftHoldOffset : rightHoldOffset;
    if (!equippedWings) return;
    float& width = equippedWings->Owner().local.scale.x;
    // The sign is rebuilt from the absolute width each frame, so facing left turns 0.5 into -0.5
    // and keeps it there; multiplying by the sign alone would flip the wings every frame.
    width = std::abs(width) * Facing().x;
}

bool PlayerPickup::FacesLeft() const {
    return spriteRenderer && spriteRenderer->flipX;
}

void PlayerPickup::RefreshButtons() {
    const bool canThrow = heldGarlic || heldHolyWater || heldSpear;
    SetShown(dropToolButton, canThrow || heldTool || equippedWings || currentBird);
    SetShown(throwGarlicButton, canThrow);
    SetShown(useToolButton, IsHoldingToolType(HeldToolType::Axe));
    SetShown(cutButton, IsHoldingToolType(HeldToolType::Gunting));
    SetShown(shootButton, IsHoldingToolType(HeldToolType::Tirador));
    // Needs both the right tool in hand and a lock in reach, so a change in either has to refresh
    // the buttons.
    SetShown(unlockButton, IsHoldingToolType(HeldToolType::Susi) && nearbyLock);
}

bool PlayerPickup::TryPickup(PanungkitTool* tool) {
    if (!tool || heldTool || !holdPoint) return false;
    heldTool = tool;
    tool->PickUp(holdPoint);
    RefreshButtons();
    return true;
}

template <class Throwable>
bool PlayerPickup::TryPickupThrowable(Ref<Throwable>& slot, Throwable* item) {
    // Only a slot of the same kind blocks, so garlic and a spear can be held together, while a
    // held tool blocks every throwable.
    if (!item || slot || heldTool || !holdPoint) return false;
    slot = item;
    item->PickUp(holdPoint, this);
    RefreshButtons();
    return true;
}

bool PlayerPickup::TryPickupGarlic(GarlicItem* garlic) {
    return TryPickupThrowable(heldGarlic, garlic);
}

bool PlayerPickup::TryPickupHolyWater(HolyWaterItem* holyWater) {
    return TryPickupThrowable(heldHolyWater, holyWater);
}

bool PlayerPickup::TryPickupSpear(SpearItem* spear) {
    return TryPickupThrowable(heldSpear, spear);
}

void PlayerPickup::NotifyGarlicReturned(GarlicItem& garlic) {
    heldGarlic = garlic;
    RefreshButtons();
}

void PlayerPickup::NotifyHolyWaterReturned(HolyWaterItem& holyWater) {
    // A second bottle, taken while this one flew, would stay in his hand for good.
    if (heldHolyWater && heldHolyWater != &holyWater) heldHolyWater->Drop(Position());
    heldHolyWater = holyWater;
    RefreshButtons();
}

void PlayerPickup::NotifySpearReturned(SpearItem& spear) {
    heldSpear = spear;
    RefreshButtons();
}

bool PlayerPickup::TryEquipWings(WingsItem* item) {
    if (!item || equippedWings || !wingsHoldPoint) return false;
    equippedWings = item;
    item->Equip(wingsHoldPoint);
    if (playerMovement) playerMovement->SetWingsEquipped(true);
    RefreshButtons();
    return true;
}

void PlayerPickup::TakeOffWings() {
    equippedWings = nullptr;
    if (playerMovement) playerMovement->SetWingsEquipped(false);
}

bool PlayerPickup::TryRideBird(BirdRideable* bird) {
    // Mount comes last because it acts on the bird, and must not run when the ride is refused for
    // another reason.
    if (!bird || currentBird || !bird->Mount(this)) return false;
    currentBird = bird;
    SetSimulated(playerBody, playerCollider, false);
    Owner().AttachTo(bird->GetMountPoint());
    // Puts his riding point, not his origin, on the mount point: with the riding point at (0.1,
    // -0.5) and a scale of 2, he sits at (-0.2, 1).
    if (rideHoldPoint) Owner().local.position = -rideHoldPoint->local.position * Owner().local.scale;
    RefreshButtons();
    return true;
}

void PlayerPickup::SetBirdHorizontal(float value) {
    if (currentBird) currentBird->SetHorizontal(value);
}

void PlayerPickup::SetBirdVertical(float value) {
    if (currentBird) currentBird->SetVertical(value);
}

void PlayerPickup::FinishBirdDismount(Vec2 worldPosition) {
    Owner().DetachAt(worldPosition);
    SetSimulated(playerBody, playerCollider, true);
    currentBird = nullptr;
    RefreshButtons();
}

void PlayerPickup::DropHeldTool() {
    const Vec2 dropPoint = Position() + Vec2{Facing().x * dropDistance, dropY};
    const auto drop = [&](auto& slot) {
        // The slot is emptied before Drop runs, so anything that Drop calls back finds the hand
        // already free.
        if (slot) std::exchange(slot, nullptr)->Drop(dropPoint);
    };
    if (heldTool) {
        drop(heldTool);
    } else if (heldSpear) {
        drop(heldSpear);
    } else if (heldGarlic) {
        drop(heldGarlic);
    } else if (heldHolyWater) {
        drop(heldHolyWater);
    } else if (equippedWings) {
        drop(equippedWings);
        TakeOffWings();
    } else {
        if (currentBird) currentBird->DismountRider();
        return;
    }
    AudioManager::PlayDrop();
    RefreshButtons();
}

void PlayerPickup::Release(const Object& thing) {
    // Compared by owning object, since the caller names the thing and not the component that sits
    // in a slot.
    const auto holdsIt = [&](const auto& slot) { return slot && &slot->Owner() == &thing; };
    if (holdsIt(currentBird)) currentBird->DismountRider();
    if (holdsIt(equippedWings)) TakeOffWings();
    if (holdsIt(heldTool)) heldTool = nullptr;
    if (holdsIt(heldGarlic)) heldGarlic = nullptr;
    if (holdsIt(heldHolyWater)) heldHolyWater = nullptr;
    if (holdsIt(heldSpear)) heldSpear = nullptr;
    RefreshButtons();
}

void PlayerPickup::PrepareForRespawn() {
    // Must come before the call at the end, which empties currentBird. That last call runs on foot
    // as well, so that he ends up detached and with his body simulated in either case.
    if (currentBird) currentBird->DismountRider();
    heldTool = nullptr;
    heldGarlic = nullptr;
    heldHolyWater = nullptr;
    heldSpear = nullptr;
    TakeOffWings();
    FinishBirdDismount(Position());
}

PanungkitTool* PlayerPickup::GetHeldTool(HeldToolType expectedToolType) const {
    return heldTool && heldTool->toolType == expectedToolType ? heldTool.Get() : nullptr;
}

bool PlayerPickup::ConsumeHeldTool(HeldToolType expectedToolType) {
    if (!IsHoldingToolType(expectedToolType)) return false;
    // The slot is not cleared by hand: the reference is counted on to read as empty once its
    // object is destroyed, and the button refresh depends on that.
    heldTool->Owner().Destroy();
    RefreshButtons();
    return true;
}

void PlayerPickup::SetNearbyLock(Level2Lock& lockObj) {
    nearbyLock = lockObj;
    RefreshButtons();
}

void PlayerPickup::ClearNearbyLock(const Level2Lock& lockObj) {
    // Where two areas overlap, entering B and then leaving A must not forget B.
    if (nearbyLock != &lockObj) return;
    nearbyLock = nullptr;
    RefreshButtons();
}

bool PlayerPickup::TryCarrySinampay(SinampayItem* item) {
    if (!item || carriedSinampay || !clothHoldPoint) return false;
    carriedSinampay = item;
    item->PickUp(*clothHoldPoint);
    return true;
}

void PlayerPickup::HoldLatestSinampayVisual(const Template& sinampayVisualPrefab, Sprite spriteToUse) {
    if (!clothHoldPoint || !sinampayVisualPrefab) return;
    ClearHeldSinampayVisual();
    heldSinampayVisual = sinampayVisualPrefab.SpawnUnder(*clothHoldPoint);

    // Cancels the hold point's scale: at 0.5 the local scale becomes 0.1 / 0.5 = 0.2, and 0.2 *
    // 0.5 is 0.1 in the world. A zero scale cannot be divided by, so 0.1 is then used as it is.
    const auto within = [](float scale) { return scale != 0 ? SinampayPictureScale / scale : SinampayPictureScale; };
    const Vec2 pointScale = clothHoldPoint->WorldPose().scale;
    heldSinampayVisual->local.scale = {within(pointScale.x), within(pointScale.y)};
    if (auto* picture = heldSinampayVisual->Get<SpriteRenderer>(); picture && spriteToUse)
        picture->sprite = spriteToUse;
}

void PlayerPickup::DeliverSinampay() {
    if (carriedSinampay) carriedSinampay->Owner().Destroy();
    ClearHeldSinampayVisual();
}

}  // namespace salita
