#pragma once

#include "Engine/Component.h"

namespace salita {

/// What either boss fires. It is aimed once, passes through bosses and thrown things, and ends on Dude or a wall.
class ManananggalProjectile : public Component {
public:
    float defaultSpeed = 7;
    float lifetime = 5;  // game seconds
    bool rotateWhileMoving = true;
    float rotationSpeed = 240;  // degrees per second

    /// It stands still until this is called.
    void Initialize(Vec2 targetPosition, float speed, int damage);

private:
    void OnStart() override { Owner().DestroyAfter(lifetime); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { TryHandleCollision(other); }
    void OnCollisionEnter(Collider& other) override { TryHandleCollision(other); }

    void TryHandleCollision(const Collider& other);

    Vec2 moveDirection;
    float moveSpeed = 0;
    int damageAmount = 0;
    bool initialized = false;
};

}  // namespace salita
