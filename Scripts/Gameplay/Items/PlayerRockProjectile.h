#pragma once

#include "Engine/Component.h"

namespace salita {

/// The slingshot's stone. It flies straight through everything but a boss.
class PlayerRockProjectile : public Component {
public:
    float speed = 15;
    float lifetime = 3;  // game seconds

    void Initialize(Vec2 direction);

private:
    void OnStart() override { Owner().DestroyAfter(lifetime); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Vec2 moveDirection{1, 0};
};

}  // namespace salita
