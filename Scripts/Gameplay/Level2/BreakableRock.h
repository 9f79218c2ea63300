#pragma once

#include "Engine/Component.h"
#include "Engine/Template.h"

namespace salita {

/// A rock that the axe breaks. Every hit but the last cracks another section of its width.
class BreakableRock : public Component {
public:
    int maxHits = 3;
    Template crackPrefab;
    Ref<Collider> crackSpawnZone;  // its own collider, unless set

    void TakeHit();

private:
    void OnCreate() override;
    void SpawnCrack();
    void BreakRock();

    int currentHits = 0;
    Ref<Collider> mainRockCollider;
    std::vector<int> shuffledSections;
};

}  // namespace salita
