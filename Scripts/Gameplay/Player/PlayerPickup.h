#pragma once

#include "Engine/Component.h"
#include "Engine/Template.h"
#include "Gameplay/Items/HeldToolType.h"
#include "Graphics/Sprite.h"

namespace salita {

class BirdRideable;
class Body;
class GarlicItem;
class HolyWaterItem;
class Level2Lock;
class PanungkitTool;
class PlayerMovement;
class SinampayItem;
class SpearItem;
class SpriteRenderer;
class WingsItem;

/// Dude's hands: one slot for each kind of thing that he can hold, wear or ride, and the buttons that act on them.
class PlayerPickup : public Component {
public:
    Ref<Object> holdPoint;
    Ref<Object> clothHoldPoint;
    Ref<Object> wingsHoldPoint;
    Vec2 rightHoldOffset{0.6f, 0.4f};
    Vec2 leftHoldOffset{-0.6f, 0.4f};
    Ref<Object> rideHoldPoint;  // the point of him that sits on the bird

    // Each is shown only while it would do something.
    Ref<Object> dropToolButton;
    Ref<Object> throwGarlicButton;
    Ref<Object> useToolButton;
    Ref<Object> cutButton;
    Ref<Object> shootButton;
    Ref<Object> unlockButton;

    float dropDistance = 1;
    float dropY = -0.2f;
    float axeAttackRange = 1.5f;
    Template rockProjectilePrefab;
    float rockSpawnDistance = 0.4f;

    // Each says whether the thing was taken. A tool in hand refuses the throwables, but not the other way round.
    bool TryPickup(PanungkitTool* tool);
    bool TryPickupGarlic(GarlicItem* garlic);
    bool TryPickupHolyWater(HolyWaterItem* holyWater);
    bool TryPickupSpear(SpearItem* spear);
    bool TryEquipWings(WingsItem* item);
    bool TryRideBird(BirdRideable* bird);
    bool TryCarrySinampay(SinampayItem* item);

    void NotifyGarlicReturned(GarlicItem& garlic);
    void NotifyHolyWaterReturned(HolyWaterItem& holyWater);
    void NotifySpearReturned(SpearItem& spear);

    void OnDropToolButtonPressed() { DropHeldTool(); }
    void OnThrowGarlicButtonPressed();
    void OnUseToolButtonPressed();
    void OnCutButtonPressed();
    void OnShootButtonPressed();
    void OnUnlockButtonPressed();

    /// Lets go of one thing: the first of tool, spear, garlic, holy water, wings and bird.
    void DropHeldTool();
    void ThrowHeldSpear();
    void ThrowHeldGarlic();
    void ThrowHeldHolyWater();

    /// Lets go of this thing if he holds, wears or rides it, as must happen before anyone else destroys it.
    void Release(const Object& thing);

    /// Empties every slot but the laundry's. The things stay where they are, for their owners to remove.
    void PrepareForRespawn();

    bool IsHoldingToolType(HeldToolType expectedToolType) const { return GetHeldTool(expectedToolType) != nullptr; }
    PanungkitTool* GetHeldTool(HeldToolType expectedToolType) const;

    /// Uses up the held tool, if it is of this kind.
    bool ConsumeHeldTool(HeldToolType expectedToolType);

    bool HasHeldTool() const { return heldTool != nullptr; }
    bool HasWings() const { return equippedWings != nullptr; }
    bool HasSinampay() const { return carriedSinampay || heldSinampayVisual; }
    bool IsRidingBird() const { return currentBird != nullptr; }
    bool FacesLeft() const;

    void SetNearbyLock(Level2Lock& lockObj);
    void ClearNearbyLock(const Level2Lock& lockObj);

    /// The picture is a tenth of its template's size.
    void HoldLatestSinampayVisual(const Template& sinampayVisualPrefab, Sprite spriteToUse);
    void ClearHeldSinampayVisual() { Destroy(heldSinampayVisual); }
    void DeliverSinampay();

    void SetBirdHorizontal(float value);
    void SetBirdVertical(float value);
    void FinishBirdDismount(Vec2 worldPosition);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    template <class Throwable>
    bool TryPickupThrowable(Ref<Throwable>& slot, Throwable* item);

    void SwingAxe();
    void ShootTirador();
    void TakeOffWings();
    void RefreshButtons();
    Vec2 Facing() const { return {FacesLeft() ? -1.0f : 1.0f, 0}; }

    Ref<SpriteRenderer> spriteRenderer;
    Ref<PlayerMovement> playerMovement;
    Ref<Body> playerBody;
    Ref<Collider> playerCollider;
    Ref<PanungkitTool> heldTool;
    Ref<GarlicItem> heldGarlic;
    Ref<HolyWaterItem> heldHolyWater;  // empty while it flies, unlike the garlic's and the spear's
    Ref<SpearItem> heldSpear;
    Ref<WingsItem> equippedWings;
    Ref<BirdRideable> currentBird;
    Ref<SinampayItem> carriedSinampay;
    Ref<Object> heldSinampayVisual;
    Ref<Level2Lock> nearbyLock;
};

}  // namespace salita
