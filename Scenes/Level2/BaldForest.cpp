#include <fmt/core.h>

#include "Audio/AudioSource.h"
#include "Gameplay/Level2/Level2Chores.h"
#include "Gameplay/Level2/TreePlantingSpot.h"
#include "Kits/Terrain.h"
#include "Kits/Tools.h"
#include "Kits/TownDialogue.h"
#include "Level2/Level2.h"
#include "Level2/Pieces.h"
#include "Shell/TownDialogueManager.h"
#include "Shell/TownDialogueTrigger.h"
#include "Templates/Effects.h"

namespace salita {
namespace {

constexpr float Width = 60, Slope = 1.2f, Cliff = 4.4f;
constexpr Vec2 Spots[] = {{15.6f, 0}, {23, 0}, {28.4f, Slope}, {35.6f, Slope}, {45, Cliff}};

struct Step {
    WantedTool tool;
    const char* advice;  // once he holds the tool
};

// In the order of the planting stages.
constexpr Step Steps[] = {
    {{"Shovel(Clone)", "pala", "Ano ang panghukay ng lupa?\nIsulat ito sa kuwaderno."},
     "Maghukay sa bawat lugar na may ekis."},
    {{"Seed(Clone)", "buto", "Ano ang itinatanim sa hukay?\nSumulat ng isa para sa bawat hukay."},
     "Itanim ang buto sa isang hukay."},
    {{"Watering can(Clone)", "pandilig", "Nauuhaw ang mga tanim!\nAno ang gamit sa pagdidilig?"},
     "Diligan ang bawat tanim."},
};

TreePlantingSpot& AddPlantingSpot(Level& level, int number, Vec2 foot) {
    Object& place = level.scene.Add(fmt::format("Spot {}", number), foot);
    AddTrigger(place, {{-1, 0}, {1, 2}});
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
    for (const float side : {-1.25f, 1.25f})
        AddScenery(level, "flowers", foot + Vec2{side, 0}, {0.7f, side < 0}).SetParent(spot.saplingSprite);

    const auto button = [&](const char* caption, const char* icon, void (TreePlantingSpot::*handler)()) -> Object& {
        Button& added = AddTaskButton(level, caption, icon);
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
    Scatter(level, "dead-tree", {1.4f, 13, 58.6f});
    AddScenery(level, "dead-tree", {37.6f, Slope}, {0.9f, true});
    AddScenery(level, "dead-tree", {47.4f, Cliff}, {0.7f});
    AddScenery(level, "fallen-log", {4.2f, 0});
    Scatter(level, "stump-1", {8.6f, 24.8f, 56.4f});
    Scatter(level, "stump-2", {6.6f, 17.4f});
    Scatter(level, "stump-2", {26.7f, 33.9f}, Slope);
    Scatter(level, "stump-1", {42.9f}, Cliff);

    AddSign(level, {11.6f, 0}, "1. Maghukay\nP _ L _", "Things/shovel");
    AddSign(level, {19.8f, 0}, "2. Magtanim\nB _ T _", "Things/tree-seed");
    AddSign(level, {31.8f, Slope}, "3. Magdilig\nP _ N D _ L _ G", "Things/watering-can");
    AddSign(level, {39.8f, Slope}, "May isa pa sa itaas. Paano ka aakyat?", "Things/stairs");
}

/// The forest as it comes back. It starts hidden.
Object& AddNewGrowth(Level& level) {
    Object& growth = level.scene.Add("New growth");
    const auto grow = [&](const char* picture, std::initializer_list<Vec2> feet, float scale) {
        for (const Vec2 foot : feet) AddScenery(level, picture, foot, {scale}).SetParent(&growth);
    };
    grow("young-tree", {{3, 0}, {7.4f, 0}, {17.6f, 0}, {26.9f, Slope}, {34, Slope}, {42.9f, Cliff}, {56.6f, 0}}, 1.4f);
    grow("bush", {{1.4f, 0}, {13.4f, 0}, {25, 0}, {37.8f, Slope}, {47.2f, Cliff}, {58.8f, 0}}, 1);
    growth.SetActive(false);
    return growth;
}

void AddNunosLament(Level& level) {
    using enum TownSpeaker;
    Object& nuno = AddPerson(level, "Nuno", "nuno", {8.6f, 0.74f});
    AddTalk(level, AddTownDialogue(level.panels), 6, 12,
            {
                {Nuno, "Tingnan mo ang gubat ko, bata. Wala nang lilim. Wala nang matirhan ang mga ibon."},
                {Dude, "Tabi-tabi po, Nuno. Patawad po sa ginawa ng mga tao. Magtatanim po ako ng mga bagong puno!"},
                {Nuno, "Hmp! Tingnan natin. Limang puno: maghukay ka, magtanim ng buto, at saka magdilig."},
                {Nuno, "Isang gamit lang ang kaya mong hawakan. Bitawan mo muna ang isa bago kunin ang kasunod."},
            })
        .onDialogueEnded.Add(nuno, [&nuno] {
            Poof().Spawn(nuno.Position() + Vec2{0, 0.6f});
            nuno.Destroy();
        });
}

/// The tool in his hand while it has work left, or else the tool for the earliest step that remains: that way he
/// changes tools least often.
std::string Advise(const Dude& dude, const Level2TreeCompletionManager& chore) {
    auto earliest = std::ssize(Steps);
    for (const TreePlantingSpot* spot : chore.plantingSpots) {
        if (spot->IsCompleted()) continue;
        const auto stage = static_cast<std::ptrdiff_t>(spot->CurrentStage());
        if (AdviceToGet(dude, Steps[stage].tool).empty()) return Steps[stage].advice;
        earliest = std::min(earliest, stage);
    }
    return earliest < std::ssize(Steps) ? AdviceToGet(dude, Steps[earliest].tool) : "";
}

}  // namespace

void BuildBaldForest(Scene& scene) {
    Level level = AddLevel(
        scene, {.number = 2, .width = Width, .height = 13, .backdrop = Backdrop::BaldForest, .start = {4.5f, 0}});
    AddGround(level, 42, 48.4f, Cliff);
    AddGround(level, 25.8f, 42.4f, Slope);
    AddGround(level, 0, Width);
    AddToolWords(level);
    Object& growth = AddNewGrowth(level);
    AddStumpsAndSigns(level);

    auto& chore = scene.Add("Tree planting").Add<Level2TreeCompletionManager>();
    for (int number = 0; const Vec2 foot : Spots)
        chore.plantingSpots.emplace_back(AddPlantingSpot(level, ++number, foot));
    AddTally(level, "Puno", "tree", std::ssize(Spots), [&chore] { return chore.CountPlanted(); });
    AddGuide(level, [dude = level.dude, &chore] { return Advise(dude, chore); });
    AddNunosLament(level);

    const Gate gate = AddGateWithSign(level, 54.4f, "Magtanim muna ng 5 puno.", "Icons/tree");
    AddChoreEnding(level, chore, "Items/spot-sapling", gate, "Level2.3_NunoMound").onClick.Add(growth, [&growth] {
        Show(&growth);
    });
}

}  // namespace salita
