/*
 * Counts hits on a rock, cracking it until the last one destroys it. OnCreate divides the width
 * into one section per crack and shuffles them, and SpawnCrack takes the next, so the cracks
 * spread out.
 */
#include "Gameplay/Level2/BreakableRock.h"

#include "Engine/Random.h"
#include "Graphics/SpriteRenderer.h"
#include "Physics/Collider.h"
#include "Shell/AudioManager.h"

namespace salita {

void BreakableRock::OnCreate() {
    mainRockCollider = Get<Collider>();
    const int sections = maxHits - 1;
    for (int i = 0; i < sections; ++i) shuffledSections.push_back(i);
    // Each place swaps with a random one from itself onwards, so no section is lost or repeated.
    for (int i = 0; i < sections; ++i)
        std::swap(shuffledSections[i], shuffledSections[Random::WholeRange(i, sections - 1)]);
}

void BreakableRock::TakeHit() {
    AudioManager::PlayGeneral();
    if (++currentHits < maxHits) {
        SpawnCrack();
    } else {
        BreakRock();
    }
}

void BreakableRock::SpawnCrack() {
    const Collider* area = crackSpawnZone ? crackSpawnZone : mainRockCollider;
    if (!crackPrefab || !area) return;

    // Section 0 serves if maxHits was raised after OnCreate filled the list.
    const auto section =
        static_cast<float>(currentHits <= std::ssize(shuffledSections) ? shuffledSections[currentHits - 1] : 0);
    // With maxHits at 3 there are two sections: section 1 and a random 0.5 give (1 + 0.5) / 2 =
    // 0.75 of the width.
    const Vec2 shares{(section + Random::Range(0, 1)) / static_cast<float>(maxHits - 1), Random::Range(0, 1)};
    Object& crack = crackPrefab.Spawn(area->Bounds().At(shares));
    crack.SetRotation(Random::Range(0, 360));
    crack.SetParent(&Owner());

    const auto* stone = Get<SpriteRenderer>();
    if (auto* picture = crack.Get<SpriteRenderer>(); picture && stone) {
        picture->sortingLayer = stone->sortingLayer;
        picture->sortingOrder = stone->sortingOrder + 1;
    }
}

void BreakableRock::BreakRock() {
    AudioManager::PlayDrop();
    Owner().Destroy();
}

}  // namespace salita
