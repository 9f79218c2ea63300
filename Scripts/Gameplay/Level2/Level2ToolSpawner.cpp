/*
 * Matches a typed phrase against a fixed table and makes the tool it names at the spawn point. The
 * table row leads to the prefab and supplies the key under which the copy is remembered, and that
 * memory blocks a second copy. A respawn walks the same table to take every remembered copy away.
 */
#include "Gameplay/Level2/Level2ToolSpawner.h"

#include <algorithm>
#include <vector>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Gameplay/Level2/CleaningTool.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Shell/AudioManager.h"

namespace salita {
namespace {

struct ToolWords {
    std::string_view displayName;
    // A pointer to member, because the table is shared while the prefabs belong to one spawner;
    // TrySpawnTool resolves it on `this`.
    Template Level2ToolSpawner::*prefab;
    std::vector<std::string_view> phrases;
};

const ToolWords Tools[] = {
    {"walis and dustpan",
     &Level2ToolSpawner::walisDustpanPrefab,
     {"walis", "broom", "dustpan", "pandakot", "walis at dustpan", "walis and dustpan", "walis dustpan",
      "broom and dustpan"}},
    {"shovel", &Level2ToolSpawner::shovelPrefab, {"pala", "shovel"}},
    {"tree seed", &Level2ToolSpawner::treeSeedPrefab, {"tree seed", "seed tree", "seed", "buto ng puno", "buto"}},
    {"watering can", &Level2ToolSpawner::waterPrefab, {"water", "tubig", "watering can", "pandilig"}},
    {"jar", &Level2ToolSpawner::jarPrefab, {"jar", "garapon", "glass jar", "firefly jar", "garapon ng alitaptap"}},
    {"axe", &Level2ToolSpawner::axePrefab, {"axe", "palakol"}},
};

// "Walis-at  Dustpan" becomes "walis at dustpan". One pass only halves a run of spaces, so the
// loop repeats: four become two, then one.
std::string NormalizeWord(std::string_view typedWord) {
    std::string phrase = ReplaceAll(Trim(ToLower(typedWord)), "-", " ");
    while (phrase.find("  ") != std::string::npos) phrase = ReplaceAll(phrase, "  ", " ");
    return phrase;
}

}  // namespace

bool Level2ToolSpawner::TrySpawnTool(std::string_view typedWord) {
    const std::string phrase = NormalizeWord(typedWord);
    for (const ToolWords& tool : Tools) {
        if (std::find(tool.phrases.begin(), tool.phrases.end(), phrase) == tool.phrases.end()) continue;
        Spawn(this->*tool.prefab, tool.displayName);
        return true;
    }
    return false;
}

void Level2ToolSpawner::Spawn(const Template& prefab, std::string_view displayName) {
    if (!prefab) return Log::Error("{} prefab is not assigned to {}.", displayName, Name());
    if (!spawnPoint) return Log::Error("Spawn Point is not assigned to {}.", Name());
    // The map keeps views, not strings, so the key must outlive it; the names in Tools are
    // literals and do. A reset destroys the object but leaves the entry, so spawning again relies
    // on the Ref testing false by then.
    Ref<Object>& copy = spawnedTools[displayName];
    if (copy) return Log::Info("The {} is already spawned.", displayName);

    copy = prefab.Spawn(spawnPoint->Position());
    AudioManager::PlayThrow();
    Log::Info("Spawned the Level 2 {}.", displayName);
}

void Level2ToolSpawner::ResetSpawnedToolForRespawn() {
    for (const ToolWords& tool : Tools) {
        Object* copy = spawnedTools[tool.displayName];
        if (!copy) continue;
        // Carried trash hangs under the tool, so it has to leave before the tool is destroyed.
        if (auto* dustpan = copy->GetInChildren<CleaningTool>()) dustpan->ResetCarriedTrashForRespawn();
        // A PlayerPickup above the tool means that it is being held; the hands let go first so
        // that they don't keep hold of a destroyed object.
        if (auto* hands = copy->GetInParents<PlayerPickup>()) hands->Release(*copy);
        copy->Destroy();
    }
    Log::Info("All spawned Level 2 tools were removed for respawn.");
}

}  // namespace salita
