/*
 * Defines the second level's tools as templates. Shovel, seed, axe and plain jar need nothing
 * beyond their plan, while broom, watering can and firefly jar start from MakeTool and add parts
 * of their own. Both jars share one plan, so they look alike and are held alike.
 */
#include "Templates/Level2Tools.h"

#include "Gameplay/Level2/CleaningTool.h"
#include "Gameplay/Level2/JarFireflyContainer.h"
#include "Gameplay/Level2/Level2ToolSpawner.h"
#include "Gameplay/Level2/WaterToolVisual.h"
#include "Kits/World/Pictures.h"
#include "Templates/Parts.h"

namespace salita {
namespace {

const ToolPlan JarPlan{"Jar", "jar", HeldToolType::Jar, {0.22f, 0.2f}};

void BuildBroom(Object& thing) {
    MakeTool(thing, {"Broom", "walis", HeldToolType::General, {0.35f, 0.15f}});
    // A child of the broom, so the place for the trash moves along with it.
    thing.Add<CleaningTool>().trashHoldPoint = thing.AddChild("Pan", {0.44f, -0.2f});

    Object& collector = thing.AddChild("Collector");
    // On a child of its own, because MakeTool has already put a trigger for dragging on the broom
    // itself.
    AddTrigger(collector, {{-0.7f, -0.75f}, {0.7f, 0.2f}});
    collector.Add<CleaningToolCollectorZone>();
}

void BuildWateringCan(Object& thing) {
    MakeTool(thing, {"Watering can", "watering-can", HeldToolType::Water, {0.5f, 0.12f}});
    thing.Add<WaterToolVisual>().pouringSprite = Sprite("Things/watering-can-pouring");
}

void BuildFireflyJar(Object& thing) {
    MakeTool(thing, JarPlan);
    auto& jar = thing.Add<JarFireflyContainer>();
    jar.captureSound = Sound("catch");
    jar.capturedFireflyVisualsParent = thing.AddChild("Inside");
    jar.capturedFireflySprite = Sprite("Items/firefly-dot");
    // With the size below, the fireflies' area reaches from -0.37 to 0.11 in height and 0.21 to
    // either side.
    jar.visualCenter = {0, -0.13f};
    jar.visualAreaSize = {0.42f, 0.48f};
    jar.capturedFireflyScale = {1.3f, 1.3f};
}

}  // namespace

void OfferEveryTool(Level2ToolSpawner& spawner) {
    spawner.walisDustpanPrefab = {"Broom", BuildBroom};
    // The last number is the tilt, which MakeTool turns into a rotation of 25 in the right hand
    // and -25 in the left.
    spawner.shovelPrefab = Tool({"Shovel", "shovel", HeldToolType::Shovel, {0.25f, 0.2f}, -25});
    spawner.treeSeedPrefab = Tool({"Seed", "tree-seed", HeldToolType::TreeSeed, {0.15f, 0.2f}});
    spawner.waterPrefab = {"Watering can", BuildWateringCan};
    spawner.jarPrefab = Tool(JarPlan);
    spawner.axePrefab = Tool({"Axe", "axe", HeldToolType::Axe, {0.32f, 0.35f}, 20});
}

Template FireflyJar() {
    return {JarPlan.name, BuildFireflyJar};
}

}  // namespace salita
