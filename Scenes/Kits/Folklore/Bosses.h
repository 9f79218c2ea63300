#pragma once

#include <optional>

#include "Gameplay/Bosses/ManananggalBoss.h"
#include "Gameplay/Bosses/ManananggalEncounterManager.h"
#include "Kits/Play/Guide.h"
#include "Kits/Play/Level.h"

namespace salita {

struct EncounterPlan {
    Vec2 checkpoint;     // Dude's feet, outside the start zone
    float startsAt = 0;  // the x at which the intro comes on, at any height
    std::string portrait = "Portraits/manananggal";
    std::string intro;                   // the usual words when empty
    const LoreCardData* card = nullptr;  // presented before the fight to a student who lacks it
};

/// A battle, with as many bosses as are added to it.
struct Encounter {
    ManananggalEncounterManager& manager;
    Button& respawnButton;  // already brings Dude back and resets the Manananggal
    int bossCount = 0;
};

/// The start zone, the intro (its button is "Continue intro"), the lore card, Dude's health and his checkpoint.
Encounter AddEncounter(Level& level, const EncounterPlan& plan);

/// What any boss needs of its scene: a health bar, the word box that pauses it, and the puzzle manager that hears of
/// its defeat. Clear the boss's `puzzleManager` afterwards if that defeat is not to end the level.
void JoinEncounter(Level& level, Encounter& encounter, Boss& boss, std::string_view portrait);

/// For the child who walks into the fight with nothing to throw or shoot.
void AddWeaponHint(Level& level, const Boss& boss, std::string text, HintRow row = HintRow::Second);

/// Tells an armed Dude how to keep out of the way of the first two shots of each attempt, from any of `bosses`.
void AddDodgeHint(Level& level, std::vector<const Boss*> bosses, std::string_view picture, std::string text,
                  HintRow row = HintRow::Second);

/// She hovers in a figure of eight, `sway` to either side of `centre`, and her children go with her. Things that fly
/// past her hit her down to `lowestHit` (a height in the world) even at the top of her flight; by default, as deep as
/// she sways.
ManananggalBoss& AddManananggal(Level& level, Encounter& encounter, Vec2 centre, Vec2 sway = {1.5f, 0.9f},
                                std::optional<float> lowestHit = std::nullopt);

}  // namespace salita
