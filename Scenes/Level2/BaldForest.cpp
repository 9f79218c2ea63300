/*
 * Builds a scene where five spots are dug, seeded and watered, each step with its own tool, before
 * the gate on the right opens. BuildBaldForest lays the ground and then makes the gate early,
 * because the trees watch its state and the chore's ending opens it. AddPlantingSpot makes the
 * spots that fill the chore's plantingSpots, which Advise walks to pick a hint from their stages
 * and the tool in his hand.
 */
#include <fmt/core.h>

#include "Audio/AudioSource.h"
#include "Gameplay/Level2/Level2Chores.h"
#include "Gameplay/Level2/TreePlantingSpot.h"
#include "Kits/Play/ChoreTools.h"
#include "Kits/Play/Guide.h"
#include "Kits/Play/TownDialogue.h"
#include "Kits/World/Terrain.h"
#include "Level2/Chores.h"
#include "Level2/Level2.h"
#include "Templates/Effects.h"

namespace salita {
namespace {

// Slope and Cliff are ground heights, shared by the AddGround calls and the things that stand on
// them, so the two move together.
constexpr float Width = 60, Slope = 1.2f, Cliff = 4.4f;
// A foot must lie on the ground piece of its height: 28.4 and 35.6 fall within 25.8 to 42.3 at
// Slope, 45 within 42 to 48.4 at Cliff. The tally takes its total from this array, but the gate's
// sign and Nuno's lines spell out five by hand.
constexpr Vec2 Spots[] = {{15.6f, 0}, {23, 0}, {28.4f, Slope}, {35.6f, Slope}, {45, Cliff}};

constexpr Vec2 Trees[] = {{1.4f, 0}, {13.6f, 0}, {24.8f, 0}, {37.4f, Slope}, {47.3f, Cliff}, {58.6f, 0}};

// Advise uses a spot's stage number as the index into Steps, so a row may not be moved without its
// stage.
struct Step {
    WantedTool tool;
    Advice advice;  // once he holds the tool
};

// In the order of the planting stages.
const Step Steps[] = {
    {{"Shovel(Clone)", "pala", "Things/shovel", "Ano ang panghukay ng lupa?\nIsulat ito sa kuwaderno."},
     {"Icons/dig", "Maghukay sa bawat lugar na may ekis."}},
    {{"Seed(Clone)", "buto", "Things/tree-seed", "Ano ang itinatanim sa hukay?\nIsulat ito para sa bawat hukay."},
     {"Icons/seed", "Itanim ang buto sa isang hukay."}},
    {{"Watering can(Clone)", "pandilig", "Things/watering-can", "Nauuhaw ang mga tanim!\nAno ang gamit sa pagdidilig?"},
     {"Icons/water", "Diligan ang bawat tanim."}},
};

TreePlantingSpot& AddPlantingSpot(Level& level, int number, Vec2 foot) {
    Object& place = level.scene.Add(fmt::format("Spot {}", number), foot);
    // The trigger reaches one unit to either side, so the spot at 23 covers 22 to 24. The closest
    // spots are 5.4 apart, which keeps their triggers from overlapping.
    AddTrigger(place, {{-1, 0}, {1, 2}});
    // The stage name serves twice, as the child's name and in the picture's path: "pit" loads
    // Items/spot-pit.
    const auto picture = [&](const char* stage) -> Object& {
        Object& object = place.AddChild(stage, {0, -0.04f});
        AddPicture(object, fmt::format("Items/spot-{}", stage), {Depth::Props, Pivot::Foot, 1.15f});
        return object;
    };

    auto& spot = place.Add<TreePlantingSpot>();
    spot.plantingMark = picture("mark");
    spot.dugPitSprite = picture("pit");
    spot.seededSoilSprite = picture("seeded");
    spot.saplingSprite = picture("sapling");
    // The flowers are children of the sapling picture and so go with it. The left one is mirrored,
    // as side < 0 holds only there.
    for (const float side : {-1.25f, 1.25f})
        AddScenery(level, "flowers", foot + Vec2{side, 0}, {0.7f, side < 0}).SetParent(spot.saplingSprite);

    // Taking the handler as a member pointer lets one lambda wire the three buttons. The buttons
    // are made per spot, so five spots put fifteen on the canvas.
    const auto button = [&](const char* caption, const char* icon, void (TreePlantingSpot::*handler)()) -> Object& {
        Button& added = AddTaskButton(level.hud.canvas, caption, icon);
        added.onClick.Add(spot, handler);
        return added.Owner();
    };
    spot.shovelButton = button("Maghukay", "dig", &TreePlantingSpot::OnShovelButtonPressed);
    spot.putSeedButton = button("Itanim", "seed", &TreePlantingSpot::OnPutSeedButtonPressed);
    spot.waterButton = button("Diligan", "water", &TreePlantingSpot::OnWaterButtonPressed);

    spot.actionAudioSource = place.Add<AudioSource>();
    spot.shovelSound = Sound("dig");
    spot.seedSound = Sound("seed");
    spot.waterSound = Sound("pour");
    return spot;
}

void AddStumpsAndSigns(Level& level) {
    AddScenery(level, "fallen-log", {4.2f, 0});
    Scatter(level, "stump-1", {8.6f, 56.2f});
    Scatter(level, "stump-2", {6.6f, 17.4f});
    Scatter(level, "stump-2", {26.7f, 33.9f}, Slope);
    Scatter(level, "stump-1", {42.9f}, Cliff);

    // These signs give the tool words of Steps with the vowels left out, pala as P _ L _, so a
    // changed word needs a changed sign.
    AddSign(level, {11.6f, 0}, "1. Maghukay\nP _ L _", "Things/shovel");
    AddSign(level, {19.8f, 0}, "2. Magtanim\nB _ T _", "Things/tree-seed");
    AddSign(level, {31.8f, Slope}, "3. Magdilig\nP _ N D _ L _ G", "Things/watering-can");
    AddSign(level, {39.8f, Slope}, "May isa pa sa itaas. Paano ka aakyat?", "Things/stairs");
}

/// Dead trees, which come into leaf once the way out is open.
void AddTrees(Level& level, Condition isGreen) {
    Object& bare = level.scene.Add("Bare trees");
    Object& green = level.scene.Add("Green trees");
    // A bare tree shares its foot with a green tree and a bush, so the change happens in place.
    // The flag toggles before use, which mirrors the first, third and fifth.
    for (bool flip = false; const Vec2 foot : Trees) {
        flip = !flip;
        AddScenery(level, "dead-tree", foot, {0.9f, flip}).SetParent(&bare);
        AddScenery(level, "young-tree", foot, {1.5f, flip}).SetParent(&green);
        AddScenery(level, "bush", foot, {0.8f, flip}).SetParent(&green);
    }
    ShowWhile(level, green, isGreen);
    // This call moves isGreen away, so the one above, which still needs it, has to come first.
    ShowWhile(level, bare, [isGreen = std::move(isGreen)] { return !isGreen(); });
}

void AddNunosLament(Level& level) {
    using enum TownSpeaker;
    Object& nuno = AddOnlooker(level, "Nuno", "nuno", {8.6f, 0.74f});
    AddTalk(level, AddTownDialogue(level), 6, 12,
            {
                {Nuno, "Tingnan mo ang gubat ko, bata. Wala nang lilim. Wala nang matirhan ang mga ibon."},
                {Dude, "Tabi-tabi po, Nuno. Patawad po sa ginawa ng mga tao. Magtatanim po ako ng mga bagong puno!"},
                {Nuno, "Hmp! Tingnan natin. Limang puno: maghukay ka, magtanim ng buto, at saka magdilig."},
                {Nuno, "Isang gamit lang ang kaya mong hawakan. Bitiwan mo muna ang isa bago kunin ang kasunod."},
            })
        .onDialogueEnded.Add(nuno, [&nuno] {
            // The puff is placed from Nuno's position, so it must be spawned before he is
            // destroyed.
            Poof().Spawn(nuno.Position() + Vec2{0, 0.6f});
            nuno.Destroy();
        });
}

/// The tool in his hand while it has work left, or else the tool for the earliest step that remains: that way he
/// changes tools least often.
Advice Advise(const Dude& dude, const Level2TreeCompletionManager& chore) {
    // Three, one past the last index, stands for no step found.
    auto earliest = std::ssize(Steps);
    for (const TreePlantingSpot* spot : chore.plantingSpots) {
        if (spot->IsCompleted()) continue;
        const auto stage = static_cast<std::ptrdiff_t>(spot->CurrentStage());
        // An empty answer from AdviceToGet means that he holds the tool. With the watering can in
        // hand and spots at stages 0 and 2, the second spot returns the watering hint; with empty
        // hands the loop ends at stage 0 and he is sent for the shovel.
        if (!AdviceToGet(dude, Steps[stage].tool)) return Steps[stage].advice;
        earliest = std::min(earliest, stage);
    }
    return earliest < std::ssize(Steps) ? AdviceToGet(dude, Steps[earliest].tool) : Advice{};
}

}  // namespace

void BuildBaldForest(Scene& scene) {
    Level level = AddLevel(
        scene, {.number = 2, .width = Width, .height = 13, .backdrop = Backdrop::BaldForest, .start = {4.5f, 0}});
    // Neighbouring pieces overlap by 0.3, as at 42 to 42.3, so the ground has no gap at a step.
    AddGround(level, 42, 48.4f, Cliff);
    AddGround(level, 25.8f, 42.3f, Slope);
    AddGround(level, 0, 26.1f);
    AddGround(level, 48.1f, Width);
    AddToolWords(level);

    const Gate gate = AddGateWithSign(level, 54.4f, "Magtanim muna ng 5 puno.", "Icons/tree");
    // The gate is captured by value because the condition is still asked after this function has
    // returned.
    AddTrees(level, [gate] { return IsShown(gate.opened); });
    AddStumpsAndSigns(level);

    auto& chore = scene.Add("Tree planting").Add<Level2TreeCompletionManager>();
    for (int number = 0; const Vec2 foot : Spots)
        chore.plantingSpots.emplace_back(AddPlantingSpot(level, ++number, foot));
    AddTally(level, "Puno", "tree", std::ssize(Spots), [&chore] { return chore.CountPlanted(); });
    AddGuide(level, [dude = level.dude, &chore] { return Advise(dude, chore); });
    AddNunosLament(level);
    AddChoreEnding(level, chore, "Items/spot-sapling", gate, "Level2.3_NunoMound");
}

}  // namespace salita
