/*
 * Moves a stone each frame until it hits a boss or its lifetime runs out.
 */
#include "Gameplay/Items/PlayerRockProjectile.h"

#include "Engine/Time.h"
#include "Gameplay/Bosses/Boss.h"
#include "Physics/Collider.h"
#include "Shell/AudioManager.h"

namespace salita {

void PlayerRockProjectile::Initialize(Vec2 direction) {
    // Not normalised, so its length scales the speed: (2, 0) at speed 15 flies 30 units a second.
    moveDirection = direction;
    AudioManager::PlayThrow();
}

void PlayerRockProjectile::OnFrame() {
    Owner().SetPosition(Position() + moveDirection * speed * Time::Delta());
}

void PlayerRockProjectile::OnTriggerEnter(Collider& other) {
    if (auto* boss = other.GetInParents<Boss>()) {
        boss->TakeSpearHit();
        Owner().Destroy();
    }
}

}  // namespace salita
