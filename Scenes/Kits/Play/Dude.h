#pragma once

#include "Engine/Scene.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Gameplay/Player/PlayerInventory.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Player/PlayerPickup.h"

namespace salita {

/// The player: 1.6 units tall, with his origin in his middle.
struct Dude {
    static constexpr float HalfHeight = 0.8f;

    Object& object;
    PlayerMovement& movement;
    PlayerPickup& hands;
    PlayerHealth& health;
    PlayerInventory& inventory;
    Object& spawnPoint;  // travels with him
};

Dude AddDude(Scene& scene, Vec2 feet);

}  // namespace salita
