/*
 * Fills the manager's prefab slots with templates, each a name and a function that turns a bare
 * object into the finished thing. The builders add a picture first, because MakeLoose expects an
 * object that already has one, and then the parts that give the thing its own behaviour.
 * OfferEveryWord only stores the builders written here; they run later, on the object that is
 * passed to them.
 */
#include "Templates/Words.h"

#include "Gameplay/Items/BirdRideable.h"
#include "Gameplay/Items/Throwables.h"
#include "Gameplay/Items/WingsItem.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Player/Stairs.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Gameplay/Puzzle/TrampolineTopZone.h"
#include "Templates/Parts.h"

namespace salita {
namespace {

using Identity = ObjectInteractionHandler::SpawnedObjectType;

void BuildTrampoline(Object& thing) {
    AddPicture(thing, "Things/trampoline", {Depth::Equipment});
    MakeLoose(thing, DragType::Trampoline);
    MakeInteractive(thing, Identity::Trampoline);
    // The zone has a child and a trigger of its own, 1.7 wide and 0.3 high from the origin up,
    // apart from the trigger that a finger hits.
    Object& top = thing.AddChild("Mat");
    AddTrigger(top, {{-0.85f, 0}, {0.85f, 0.3f}});
    top.Add<TrampolineTopZone>();
}

void BuildWings(Object& thing) {
    AddPicture(thing, "Things/wings", {Depth::Equipment});
    MakeLoose(thing, DragType::Wings);
    MakeInteractive(thing, Identity::Wings);
    thing.Add<WingsItem>();
}

void BuildBird(Object& thing) {
    auto& frames = AddLoop(thing, "Things/bird", 3, 7, {Depth::Equipment}).clips.front().frames;
    // Repeats the second frame at the end, so that 0, 1, 2 becomes 0, 1, 2, 1 and the wings swing
    // back instead of jumping. It needs at least two frames.
    frames.push_back(frames[1]);

    // Its solid shape has room for the rider, and flies through boughs and roofs.
    Collider& hull = MakeLoose(thing, DragType::Bird);
    hull.size = {1.3f, 2.1f};
    hull.offset = {0, 0.2f};
    hull.cornerCut = 0.25f;
    hull.friction = 0;
    hull.touches = Layer::Ground | Layer::Depths;

    MakeInteractive(thing, Identity::Bird);
    thing.Add<BirdRideable>().mountPoint = thing.AddChild("Saddle", {-0.08f, 0.04f});
}

void BuildBridge(Object& thing) {
    AddPicture(thing, "Things/bridge", {Depth::Equipment, BridgeDeckPivot});
    const Rect deck{{-2.5f, -0.28f}, {2.5f, 0}};
    // Only the top of the deck rests on what lies under it, so that Dude steps onto a bridge that lies anywhere.
    const Rect footing{{deck.min.x, -0.08f}, deck.max};
    // The footing is 5 wide and 0.08 high, centred at (0, -0.04), and shares its top with the deck
    // at the origin's height. These values replace what MakeLoose set, so they must follow it.
    Collider& shape = MakeLoose(thing, DragType::Bridge);
    shape.size = footing.Size();
    shape.offset = footing.Centre();
    AddOneWay(thing.AddChild("Deck"), deck);
}

void BuildStairs(Object& thing) {
    AddPicture(thing, "Things/stairs", {Depth::Equipment});
    MakeLoose(thing, DragType::Stairs);
    thing.Add<Stairs>();
    AddOneWay(thing.AddChild("Top rung"), {{-0.5f, 1.6f}, {0.5f, 1.85f}});
}

// The builder outlives this call, so it captures by value. Of `picture` that copies only the
// pointer, which therefore has to be a string literal or something that lives as long.
template <class Item>
Template Throwable(std::string name, const char* picture, DragType type) {
    return {std::move(name), [=](Object& thing) {
                AddPicture(thing, picture, {Depth::Things});
                MakeLoose(thing, type);
                thing.Add<Item>().holdOffset = {0, 0.2f};
            }};
}

}  // namespace

void OfferEveryWord(PuzzleManager& manager) {
    // A tool's picture is named without the "Things/" that the throwables' need, and a plan that
    // leaves out the last number is held without a tilt.
    manager.panungkitPrefab = Tool({"Panungkit", "panungkit", HeldToolType::General, {0.2f, 1.25f}, 8});
    manager.stickPrefab = Tool({"Stick", "stick", HeldToolType::General, {0.22f, 0.5f}, 22});
    manager.tiradorPrefab = Tool({"Tirador", "tirador", HeldToolType::Tirador, {0.1f, 0.25f}, 10});
    manager.guntingPrefab = Tool({"Gunting", "gunting", HeldToolType::Gunting, {0.3f, 0.05f}});
    manager.susiPrefab = Tool({"Susi", "susi", HeldToolType::Susi, {0.3f, 0.05f}});
    manager.garlicPrefab = Throwable<GarlicItem>("Garlic", "Things/garlic", DragType::Garlic);
    manager.holyWaterPrefab = Throwable<HolyWaterItem>("Holy water", "Things/holy-water", DragType::HolyWater);
    manager.spearPrefab = Throwable<SpearItem>("Spear", "Things/spear", DragType::Spear);
    manager.trampolinePrefab = {"Trampoline", BuildTrampoline};
    manager.wingsPrefab = {"Wings", BuildWings};
    manager.birdPrefab = {"Bird", BuildBird};
    manager.bridgePrefab = {"Bridge", BuildBridge};
    manager.stairsPrefab = {"Stairs", BuildStairs};
}

}  // namespace salita
