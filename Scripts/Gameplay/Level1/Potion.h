#pragma once

#include "Engine/Component.h"

namespace salita {

/// Sirena's brew, drunk by touching it once it has settled. The right one lets Dude breathe under water.
class Potion : public Component {
public:
    bool isToxic = false;
    Ref<Object> gameOverPanel;
    Ref<Object> successPanel;  // for a scene without a puzzle manager

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

    void EnableDrink() { canDrink = true; }
    void Poison(Object& dude);
    void GrantBreath();

    bool canDrink = false;
};

}  // namespace salita
