/*
 * Takes a potion from brewed to drunk: a timer opens it, the player's first touch after that
 * brings either poison or breath, and then its picture and collider are switched off.
 */
#include "Gameplay/Level1/Potion.h"

#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Level1/RiverZones.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Graphics/SpriteRenderer.h"

namespace salita {
namespace {

constexpr float SettlingTime = 1.5f;  // game seconds

}  // namespace

void Potion::OnStart() {
    CallAfter(SettlingTime, [this] { EnableDrink(); });
}

void Potion::OnTriggerEnter(Collider& other) {
    // Stay events run this check again, so a Dude who already stands in the potion when it settles
    // drinks it without having to step out and back.
    if (!canDrink || !other.HasTag(PlayerTag)) return;
    if (isToxic) {
        Poison(other.Owner());
    } else {
        GrantBreath();
    }
    Disable(Get<SpriteRenderer>());
    Disable(Get<Collider>());
}

void Potion::Poison(Object& dude) {
    Log::Info("Mali ang timpla! Patay si Dude.");
    Show(gameOverPanel);
    dude.SetActive(false);
}

void Potion::GrantBreath() {
    Log::Info("Ligtas ang potion! Nakakahinga na sa ilalim ng tubig.");
    if (auto* manager = FindFirst<PuzzleManager>()) {
        manager->OnPotionSuccess();
    } else {
        Show(successPanel);
    }
    if (const auto* hazard = FindFirst<WaterHazard>()) {
        hazard->Owner().Destroy();
        Log::Info("Water hazard removed! Dude can now swim.");
    }
}

}  // namespace salita
