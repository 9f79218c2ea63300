/*
 * Joins tools and their obstacles to a level: the spawner shares Dude's spawn point and is handed
 * to the word input, while barriers and boulders get solids and triggers.
 */
#include "Kits/Play/ChoreTools.h"

#include "Gameplay/Layers.h"
#include "Gameplay/Level2/BreakableRock.h"
#include "Gameplay/Level2/Level2ToolSpawner.h"
#include "Gameplay/Puzzle/WordInput.h"
#include "Kits/World/Pictures.h"
#include "Templates/Level2Tools.h"

namespace salita {

Level2ToolSpawner& AddToolWords(Level& level) {
    auto& spawner = level.scene.Add("Tool spawner").Add<Level2ToolSpawner>();
    OfferEveryTool(spawner);
    spawner.spawnPoint = level.dude.spawnPoint;
    level.hud.wordInput.level2ToolSpawner = spawner;
    return spawner;
}

// `rect` is in the world, but a solid is placed from its own object: with the barrier at {10, 2},
// a left edge at 12 becomes 2.
void KeepToolsOut(Object& barrier, const Rect& rect) {
    // Nothing is ever left inside solid ground, seen or unseen.
    AddSolid(barrier.AddChild("Out of reach"), rect.Moved(-barrier.Position()), Layer::Ground);
}

Object& AddBoulder(Level& level, Vec2 foot) {
    Object& boulder = level.scene.Add("Boulder", foot);
    AddPicture(boulder, "Scenery/boulder", {Depth::Props, Pivot::Foot});
    AddSolid(boulder, {{-0.85f, 0}, {0.85f, 3}}, Layer::Ground);

    auto& rock = boulder.Add<BreakableRock>();
    rock.crackPrefab = {"Crack", [](Object& crack) { AddPicture(crack, "Items/crack", {.scale = 1.3f}); }};
    // The zone for cracks is narrower than the solid, 0.35 to either side of the middle against
    // 0.85, and stays clear of its top and foot.
    rock.crackSpawnZone = AddTrigger(boulder.AddChild("Face"), {{-0.35f, 0.6f}, {0.35f, 2.4f}});
    return boulder;
}

}  // namespace salita
