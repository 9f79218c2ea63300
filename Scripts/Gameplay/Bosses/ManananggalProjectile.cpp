/*
 * Flies in a straight line fixed by Initialize, and handles triggers and solid contacts alike in
 * TryHandleCollision. Whatever does not return early there ends the shot.
 */
#include "Gameplay/Bosses/ManananggalProjectile.h"

#include <algorithm>

#include "Core/Log.h"
#include "Engine/Time.h"
#include "Gameplay/Bosses/Boss.h"
#include "Gameplay/Items/BirdRideable.h"
#include "Gameplay/Items/ThrowableItem.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Physics/Collider.h"

namespace salita {

void ManananggalProjectile::Initialize(Vec2 targetPosition, float speed, int damage) {
    const Vec2 way = targetPosition - Position();
    // Too close to the target, within about 0.03 units, there is no usable direction, so it flies
    // left.
    moveDirection = way.SquaredLength() > 0.001f ? way.Normalized() : Vec2{-1, 0};
    // A speed of 0 or less falls back to defaultSpeed, or the shot would hang still or fly
    // backwards.
    moveSpeed = speed > 0 ? speed : defaultSpeed;
    damageAmount = std::max(damage, 0);
    initialized = true;
}

void ManananggalProjectile::OnFrame() {
    if (!initialized) return;
    Owner().SetPosition(Position() + moveDirection * moveSpeed * Time::Delta());
    if (rotateWhileMoving) Owner().local.rotation += rotationSpeed * Time::Delta();
}

void ManananggalProjectile::TryHandleCollision(const Collider& other) {
    if (other.GetInParents<Boss>() || other.GetInParents<ThrowableItem>()) return;

    if (auto* health = other.GetInParents<PlayerHealth>()) {
        health->TakeDamage(damageAmount);
        Log::Info("Manananggal projectile hit the player.");
    } else if (auto* bird = other.GetInParents<BirdRideable>()) {
        // When the bird reports no damage to a rider, the shot flies on.
        if (!bird->DamageCurrentRider(damageAmount)) return;
        Log::Info("Manananggal projectile hit the player while riding.");
    } else if (other.isTrigger) {
        return;
    }
    Owner().Destroy();
}

}  // namespace salita
