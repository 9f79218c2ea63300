/*
 * Turns the player's action buttons into effects of whatever he is holding. Each handler first
 * checks the held slot or tool type, so a press without the right thing in hand does nothing. The
 * axe, the scissors and the slingshot then search or spawn from his position along Facing(), while
 * a key acts on nearbyLock and is used up.
 */
#include "Gameplay/Player/PlayerPickup.h"

#include "Gameplay/Items/PlayerRockProjectile.h"
#include "Gameplay/Items/Throwables.h"
#include "Gameplay/Level1/PlantIngredient.h"
#include "Gameplay/Level2/BreakableRock.h"
#include "Gameplay/Level3/Level2Lock.h"
#include "Physics/Physics.h"
#include "Shell/AudioManager.h"

namespace salita {
namespace {

constexpr float CuttingReach = 1.5f;

}  // namespace

void PlayerPickup::OnThrowGarlicButtonPressed() {
    // One press throws one thing: with garlic and holy water both held, the garlic goes and the
    // holy water waits for the next press.
    if (heldSpear) return ThrowHeldSpear();
    if (heldGarlic) return ThrowHeldGarlic();
    ThrowHeldHolyWater();
}

void PlayerPickup::ThrowHeldSpear() {
    if (heldSpear) heldSpear->Throw(Facing());
}

void PlayerPickup::ThrowHeldGarlic() {
    if (heldGarlic) heldGarlic->Throw(Facing());
}

void PlayerPickup::ThrowHeldHolyWater() {
    if (!heldHolyWater) return;
    // The slot is emptied before the throw, so RefreshButtons already sees a free hand.
    std::exchange(heldHolyWater, nullptr)->Throw(Facing());
    RefreshButtons();
}

void PlayerPickup::OnUseToolButtonPressed() {
    if (IsHoldingToolType(HeldToolType::Axe)) SwingAxe();
}

void PlayerPickup::SwingAxe() {
    // Sounds on a miss too, unlike the cut below, which is silent unless it finds a plant.
    AudioManager::PlayThrow();
    for (const auto& hit : Physics::RayCastAll(Position(), Facing(), axeAttackRange)) {
        // Hits on other things are passed over, and the return lets one swing damage one rock at
        // most.
        if (auto* rock = hit.collider->Get<BreakableRock>()) return rock->TakeHit();
    }
}

void PlayerPickup::OnCutButtonPressed() {
    if (!IsHoldingToolType(HeldToolType::Gunting)) return;
    for (const Collider* collider : Physics::OverlapCircle(Position(), CuttingReach)) {
        if (auto* plant = collider->Get<PlantIngredient>()) {
            plant->CutPlant(Get<PlayerInventory>());
            return AudioManager::PlayThrow();
        }
    }
}

void PlayerPickup::OnShootButtonPressed() {
    if (IsHoldingToolType(HeldToolType::Tirador)) ShootTirador();
}

void PlayerPickup::ShootTirador() {
    if (!rockProjectilePrefab) return;
    const Vec2 hand = holdPoint ? holdPoint->Position() : Position();
    const Object& rock = rockProjectilePrefab.Spawn(hand + Facing() * rockSpawnDistance);
    if (auto* projectile = rock.Get<PlayerRockProjectile>()) projectile->Initialize(Facing());
}

void PlayerPickup::OnUnlockButtonPressed() {
    if (!nearbyLock || !IsHoldingToolType(HeldToolType::Susi)) return;
    // Forgetting the lock first means that a second press cannot spend another key on it.
    std::exchange(nearbyLock, nullptr)->Unlock();
    ConsumeHeldTool(HeldToolType::Susi);
    AudioManager::PlaySuccess();
}

}  // namespace salita
