/*
 * Builds the cave of the last chapter: boulders, two chasms, a climb, a herb garden, an
 * underground river and the way out. Each section adds its own props and special rock, and
 * BuildCave then lays the long floors and roofs that join them. The named heights tie the two
 * together, so a prop and the floor under it move as one. The guide keeps no progress of its own:
 * it looks at which objects still exist and where Dude stands.
 */
#include "Mountain/Mountain.h"

#include "Gameplay/Level1/RiverZones.h"
#include "Gameplay/Level2/BreakableRock.h"
#include "Kits/Folklore/Potions.h"
#include "Kits/Motion.h"
#include "Kits/Play/ChoreTools.h"
#include "Kits/Play/Guide.h"
#include "Kits/Play/TownDialogue.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"
#include "Mountain/Trail.h"
#include "StudentSystem/Chapters.h"

namespace salita {
namespace {

// The board and Sirena both get this one recipe, so what is shown and what is asked for cannot
// differ.
constexpr Recipe CaveRecipe{2, 3, 1, 2};
constexpr float Width = 160;

// The heights of the floors and the roofs, from left to right.
constexpr float Step = 1.2f, Landing = 3.8f, Crest = 9.6f, Terrace = 8.6f, Garden = 7, Shelf = 10.8f;
constexpr float TunnelRoof = 6.6f, ChasmRoof = 7.2f, HallRoof = 17.4f, GardenRoof = 14.2f, GrottoRoof = 13;

/// Rock from the top of the level down to `underside`.
void AddRoof(Level& level, float left, float right, float underside) {
    // A roof is solid ground up to the top of the level, so nothing passes over it, and where
    // roofs overlap the lowest underside counts.
    AddGround(level, {{left, underside}, {right, level.plan.height}});
}

void Hang(Level& level, std::string_view picture, std::initializer_list<float> places, float roof) {
    // Every second picture is smaller and mirrored, by its order in the list and not by its x:
    // three places give scales 1, 0.75 and 1.
    for (bool isSmall = false; const float x : places) {
        AddScenery(level, picture, {x, roof}, {isSmall ? 0.75f : 1, isSmall, Depth::Scenery, Pivot::Top});
        isSmall = !isSmall;
    }
}

void AddRockDrawing(Level& level, Vec2 foot) {
    AddScenery(level, "rock-drawing", foot, {.depth = Depth::Props});
}

void AddEntrance(Level& level, TownDialogueManager& dialogue) {
    AddGlow(level, {2.6f, 2}, 4.5f, Theme::Cream);
    AddScenery(level, "cave-mouth", {2.6f, 0});
    AddPerson(level, "Lolo", "lolo", {8.2f, 0});
    // The zone ends just before Lolo at 8.2 and begins 1.4 to the right of the start, so the talk
    // opens on the first steps towards him.
    AddTalk(level, dialogue, 6.2f, 8,
            {{TownSpeaker::Lolo,
              "Apo, ang kuwebang ito lang ang daan paakyat ng bundok. Susubukin nito ang lahat ng "
              "natutuhan mo."},
             {TownSpeaker::Dude, "Handa na po ako, Lolo! Dala ko ang aking mga salita."}});
    Hang(level, "vines", {5.6f, 0.4f}, TunnelRoof);
    Scatter(level, "fern", {5.2f, 0.3f});
    AddTorches(level, {9.6f}, 0);
}

void AddTunnel(Level& level) {
    AddSign(level, {12.2f, 0}, "Basagin ang bato!\nP _ L _ K _ L", "Things/axe");
    for (const Vec2 foot : {Vec2{16.2f, 0}, Vec2{24.2f, Step}, Vec2{32.2f, 0}}) {
        // Lowers the roof to 3 above each boulder's foot for 1.7 on either side. The second
        // boulder stands on the step, so its roof is at 4.2 and not 3.
        AddRoof(level, foot.x - 1.7f, foot.x + 1.7f, foot.y + 3);
        // The zone runs from the boulder to the far end of the level, so a tool cannot land beyond
        // a boulder that still blocks the way.
        KeepToolsOut(AddBoulder(level, foot), {{foot.x, -1}, {Width, level.plan.height}});
    }
    AddRoof(level, 0, 37, TunnelRoof);
    AddGround(level, 20.5f, 28, Step);
    AddRockDrawing(level, {16.2f, 4.2f});
    Hang(level, "stalactite", {8, 9.2f, 13.4f, 19, 27.2f, 29.4f, 35.4f}, TunnelRoof);
    Hang(level, "bat", {10.9f, 20.4f, 21.3f, 28.3f}, TunnelRoof);
    AddCrystals(level, {19.3f, 29.3f, 36.2f}, 0);
    Scatter(level, "mushrooms", {21.6f, 26.9f}, Step);
}

void AddTwinChasms(Level& level) {
    constexpr float Gap = 4.6f;
    AddSign(level, {43.4f, 0}, "Dalawang bangin! Ilan ang kailangan?", "Things/bridge");
    // The chasms span 47 to 51.6 and 54.2 to 58.8. BuildCave types 47 and 58.8 again as the ends
    // of its floors, so a change here has to be made there too.
    for (int number = 1; const float left : {47.0f, 54.2f}) {
        AddChasm(level, {left, 0}, left + Gap);
        AddBridgePoint(level, {left + Gap / 2, 0}, "Bridge point " + std::to_string(number++));
    }
    AddGround(level, 47 + Gap, 54.2f);
    AddTorches(level, {46, 52.9f, 59.8f}, 0);
    Scatter(level, "stalagmite", {38.6f, 39.7f});
    AddRoof(level, 0, 60, ChasmRoof);
    Hang(level, "stalactite", {38.5f, 41, 45, 46.1f, 49.4f, 53, 55.8f, 56.9f, 59}, ChasmRoof);
    Hang(level, "bat", {42.8f, 48, 50.8f, 51.7f, 54.4f}, ChasmRoof);
}

void AddClimb(Level& level) {
    constexpr float Hideout = 11.6f;
    AddSign(level, {62.8f, 0}, "Akyat! Pataas nang pataas ang daan.", "Things/stairs");
    AddSign(level, {70.4f, Landing}, "Mas mataas ito!\nSubukang tumalbog.", "Things/trampoline");
    AddRockDrawing(level, {78.4f, 6});
    AddCrystals(level, {65.9f}, 0);
    AddTorches(level, {67.8f}, Landing);
    Scatter(level, "mushrooms", {72.8f, 75}, Landing);

    // The slab's left end runs into the chasm roof, which reaches to x 60, so the hideout is
    // entered from the right, through the opening between 73 and the crest at 76.
    AddGround(level, {{59, Hideout - 1}, {73, Hideout}});
    AddHiddenCoin(level, {71.4f, Hideout + 0.75f}, 4003);  // near the bounce that lands there, clear of the pad
    AddCrystals(level, {70.1f, 68.4f, 64.5f, 62}, Hideout);
    Hang(level, "vines", {62, 64.4f}, Hideout - 1);
    Hang(level, "bat", {66.6f, 67.5f}, Hideout - 1);
    Hang(level, "stalactite", {62, 65, 66.1f, 70.5f, 75, 79, 80.1f}, HallRoof);
}

void AddHerbGarden(Level& level) {
    AddGardenCheckpoint(level, {78.6f, Crest});  // a slip from here on costs only the garden and the river
    AddTorches(level, {77}, Crest);
    AddRecipeBoard(level, {80.8f, Crest}, CaveRecipe);
    AddSign(level, {85.8f, Crest}, "Bagong resipe! Gupitin lang ang kailangan.", "Things/gunting");

    using enum PlantType;
    AddHerb(level, Type1, {90.2f, Terrace});
    AddHerb(level, Type3, {93.6f, Terrace});
    // With the terrace above and the shelf below, this plants three each of Type1, Type2 and Type4
    // and two of Type3. Check any change to CaveRecipe against these numbers.
    for (float x = 98; const PlantType type : {Type2, Type4, Type3, Type1, Type2, Type1}) {
        AddHerb(level, type, {x, Garden});
        x += 3.4f;
    }
    // The shelf is 0.8 thick and leaves a height of 3 above the garden floor for the herbs that
    // grow under it.
    AddGround(level, {{100, Shelf - 0.8f}, {111, Shelf}});
    for (float x = 102; const PlantType type : {Type4, Type2, Type4}) {
        AddHerb(level, type, {x, Shelf});
        x += 3.6f;
    }
    for (const float x : {92, 99, 106, 113}) AddGlow(level, {x, Garden + 2.6f}, 4, Theme::Cream.WithAlpha(0.6f));
    Hang(level, "vines", {88.8f, 95.6f, 113.4f}, GardenRoof);
    Hang(level, "stalactite", {91.5f, 98, 104, 107.6f}, GardenRoof);
    // From x 115.4 on the grotto roof is the lower one, so these hang from 13 instead of 14.2.
    Hang(level, "stalactite", {117, 120.6f, 121.7f, 128.5f, 131.6f}, GrottoRoof);

    AddSign(level, {118.2f, Garden}, "Tama na ba ang dala mo? Bilangin muna!", "Icons/recipe");
    AddSirena(level, {123.6f, Garden}, CaveRecipe);
    AddTorches(level, {120.9f}, Garden);
}

/// It winds under one wall, over a reef and under another.
void AddUndergroundRiver(Level& level) {
    constexpr float Left = 130, Right = 150, Bed = 1;
    AddScenery(level, "warning-sign", {Left - 1.2f, Garden});
    AddDeepWater(level, {{Left, Bed}, {Right, Garden - 0.45f}});
    // Both walls end at 3.6 and the bed is at 1, which leaves an opening 2.6 high to swim through.
    AddRoof(level, 133.6f, 136, 3.6f);
    AddRoof(level, 144, 146.4f, 3.6f);
    AddReef(level, 138.8f, 141.2f, 4);
    // Its underside, 6.2, is lower than the water's surface at 6.55. From x 133 to 147 there is no
    // air and no way along the top, so the river has to be dived.
    AddRoof(level, 133, 147, 6.2f);
    AddGround(level, Left - 1, Right + 1, Bed);

    const SceneryLook inWater{.depth = Depth::Props};
    for (const float x : {132.2f, 137.9f, 142.2f, 147.8f}) AddScenery(level, "seaweed", {x, Bed}, inWater);
    AddScenery(level, "crystal-1", {134.8f, Bed}, inWater);
    AddScenery(level, "crystal-2", {145.2f, Bed}, inWater);
    for (const Vec2 at : {Vec2{132.6f, 4.2f}, Vec2{137.4f, 4.9f}, Vec2{142.6f, 3.6f}, Vec2{147.4f, 4.4f}}) {
        // Height picks the picture: the fish at 4.9 and 4.4 get the first, those at 4.2 and 3.6
        // the second.
        AddBobbing(AddScenery(level, at.y > 4.3f ? "fish-1" : "fish-2", at, inWater));
    }
    AddRockDrawing(level, {140, 7.2f});
}

void AddWayOut(Level& level) {
    AddCrystals(level, {151.2f}, Garden);
    AddScenery(level, "exit-arrow", {153, Garden});
    AddGlow(level, {156.6f, Garden + 2}, 4.5f, Theme::Cream);
    AddScenery(level, "cave-mouth", {156.6f, Garden}, {.flip = true});
    Scatter(level, "fern", {154.4f, 159}, Garden);
    Hang(level, "vines", {148.4f, 153.4f, 159.4f}, GrottoRoof);
    AddStageEnd(level, 156.4f, "ChapterCompleteScene");
}

// The tests follow the order of play, and each one relies on those before it having passed. At x
// 90 with the rocks broken, the water still a hazard, no potion and no plants, the answer is the
// scissors; a single plant in the bag ends that advice.
Advice Advise(const Dude& dude) {
    const float x = dude.object.Position().x;
    // Quiet until Dude has passed the sign about the boulders at 12.2, and again once he is under
    // the river's first wall, which starts at 133.6.
    if (x < 13 || x >= 134) return {};
    if (FindFirst<BreakableRock>())
        return AdviceToGet(
            dude, {"Axe(Clone)", "palakol", "Things/axe", "Ano ang pambasag ng bato?\nIsulat ito sa kuwaderno."});
    if (!FindFirst<WaterHazard>()) return {"Icons/water", "Sumisid at sundan ang ilog\nsa ilalim ng bato!"};
    if (FindByName("Potion(Clone)")) return {"Items/potion", "Tumalon at inumin ang potion!"};
    if (x < 84 || dude.inventory.GetTotalPlants() > 0) return {};
    return AdviceToGet(dude, {"Gunting(Clone)", "gunting", "Things/gunting",
                              "Kailangan ni Sirena ng mga halaman.\nAno ang panggupit?"});
}

}  // namespace

void BuildCave(Scene& scene) {
    Level level = AddLevel(scene, {.number = LastChapterFirstStage,
                                   .width = Width,
                                   .height = 19,
                                   .backdrop = Backdrop::Cave,
                                   .start = {4.8f, 0},
                                   .startsTimer = true,
                                   .offersWings = false,
                                   .offersBird = false});
    level.manager.potionRewardId = 4004;
    AddToolWords(level);
    // `level` ends with this function while the guide goes on running, so the guide holds its own
    // copy of `dude`.
    AddGuide(level, [dude = level.dude] { return Advise(dude); });

    AddEntrance(level, AddTownDialogue(level));
    AddTunnel(level);
    AddClimb(level);
    AddTwinChasms(level);
    AddHerbGarden(level);
    AddUndergroundRiver(level);
    AddWayOut(level);

    // The lowest underside decides: the roof is at 17.4 over x 80, 14.2 over x 100 and 13 over x
    // 120.
    AddRoof(level, 115.4f, Width, GrottoRoof);
    AddRoof(level, 87, Width, GardenRoof);
    AddRoof(level, 0, Width, HallRoof);
    // Floors overlap too, and there the highest top counts: x 80 lies in three of them and is at
    // Crest, 9.6, while x 90 is at Terrace, 8.6.
    AddGround(level, 76, 88, Crest);
    AddGround(level, 87, 95.4f, Terrace);
    AddGround(level, 94, 130, Garden);
    AddGround(level, 150, Width, Garden);
    AddGround(level, 67, 96, Landing);
    AddGround(level, 58.8f, 96);
    AddGround(level, 0, 47);
}

}  // namespace salita
