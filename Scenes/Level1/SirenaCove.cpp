/*
 * Lays out the cove from left to right: a beach with herbs, two crags to climb, Sirena's shore,
 * the sea under a cliff, and the far shore with the exit. The recipe board and Sirena are given
 * the same BreathPotion, so they agree on what is needed. What she says and which hints show
 * depend on what the scene holds at that moment: a Potion, a WaterHazard, herbs or scissors in
 * Dude's keeping. Fish and bubbles move by formulas of time and keep no state.
 */
#include "Level1/Level1.h"

#include <cmath>

#include "Gameplay/Level1/Potion.h"
#include "Gameplay/Level1/RiverZones.h"
#include "Kits/Folklore/Potions.h"
#include "Kits/Motion.h"
#include "Kits/Play/Guide.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"
#include "Shell/SceneExitTrigger.h"

namespace salita {
namespace {

// The level grows 4 Gumamela, 2 BlueSpike, 2 Berries and 2 PurpleFern. Count the AddHerb calls
// again before a number here is raised, or the potion may ask for more than can be cut.
constexpr Recipe BreathPotion{3, 1, 2, 1};
constexpr auto Gumamela = PlantType::Type1, BlueSpike = PlantType::Type2, Berries = PlantType::Type3,
               PurpleFern = PlantType::Type4;

constexpr float Width = 121, Height = 13;
constexpr float Dune = 1.2f, LowCrag = 3.6f, HighCrag = 4.3f;
constexpr Rect Sea{{85, -8}, {109, -0.4f}};
// Its foot, at -3.4, is 3 below the surface of the sea, so that the way past is a dive. Its top
// equals the plan's height, which makes AddGround carry it on above that.
constexpr Rect Cliff{{91, -3.4f}, {103, Height}};

void AddVines(Level& level, std::initializer_list<float> places, float top) {
    // Braced values are worked out from left to right, so the size is chosen before flip changes.
    // The first vine gets 0.8 and is flipped, the second gets 0.65 and is not, and so on in turn.
    for (bool flip = false; const float x : places)
        AddScenery(level, "vines", {x, top}, {flip ? 0.65f : 0.8f, flip = !flip, Depth::Props, Pivot::Top});
}

void AddBeach(Level& level) {
    AddScenery(level, "coconut-palm", {1.2f, 0});
    AddRecipeBoard(level, {8.2f, 0}, BreathPotion);
    AddSign(level, {13.6f, 0}, "Ano ang panggupit?\nG _ N T _ N G", "Things/gunting");
    AddHerb(level, Gumamela, {17, 0});
    AddScenery(level, "coconut-palm", {18.9f, 0}, {0.9f, true});
    AddHerb(level, BlueSpike, {20.6f, 0});
    AddScenery(level, "bangka", {23.8f, -0.1f});

    AddGround(level, 26.4f, 33, Dune);
    AddHerb(level, Gumamela, {28, Dune});
    AddScenery(level, "coconut-palm", {29.7f, Dune});
    AddHerb(level, Berries, {31.5f, Dune});

    Scatter(level, "shell", {4.6f, 15.8f, 34, 47.2f, 61, 70.4f, 80.6f, 112});
    Scatter(level, "starfish", {11.2f, 25.8f, 49, 64.2f, 84.4f});
}

/// Each crag takes a typed thing to get over, and the recipe needs something from the top of them.
void AddCrags(Level& level) {
    AddSign(level, {35.4f, 0}, "May halaman sa itaas! Paano ka aakyat?", "Things/stairs");
    AddGround(level, {{39, Bedrock}, {44.6f, LowCrag}}, "limestone");
    AddVines(level, {40, 43.4f}, LowCrag - 0.2f);
    AddHerb(level, PurpleFern, {40.1f, LowCrag});
    AddHerb(level, Gumamela, {43.2f, LowCrag});

    AddScenery(level, "sea-rock", {45.4f, 0}, {0.8f});
    AddHerb(level, BlueSpike, {48, 0});
    // Wider than a bounce from its foot is long, so that it lands him on the top; low enough that its berries show
    // under the counters and the buttons at the top of the screen while he stands below.
    AddSign(level, {51, 0}, "Mas mataas ito!\nKaya mo bang tumalbog?", "Things/trampoline");
    AddGround(level, {{55, Bedrock}, {63, HighCrag}}, "limestone");
    AddVines(level, {55.9f, 58.6f, 61.9f}, HighCrag - 0.2f);
    AddHerb(level, Berries, {56, HighCrag});
    AddScenery(level, "coconut-palm", {59.2f, HighCrag}, {0.7f, true});

    AddHerb(level, Gumamela, {65, 0});
    AddHerb(level, PurpleFern, {68.6f, 0});
}

void AddSirenasShore(Level& level) {
    AddRecipeBoard(level, {67, 0}, BreathPotion);
    AddSign(level, {72, 0}, "Hinto! Bilangin muna ang dala mo bago lumapit.", "Icons/recipe");
    AddSirena(level, {77, 0}, BreathPotion);
    AddSign(level, {82.6f, 0}, "Malalim! Uminom muna ng potion.", "Items/potion");
}

void AddSirenasWords(Level& level) {
    // These tests look at the scene afresh whenever they are asked, so nothing has to tell them of
    // a change. They outlive this function and the builder's local level, so capture the parts of
    // it they need, not a reference to level.
    const auto isBrewed = [] { return FindFirst<Potion>() != nullptr; };
    const auto canDive = [] { return FindFirst<WaterHazard>() == nullptr; };
    const auto hasYetToCut = [=, &herbs = level.dude.inventory] { return herbs.GetTotalPlants() == 0 && !isBrewed(); };
    const auto hasScissors = [&hands = level.dude.hands] { return hands.IsHoldingToolType(HeldToolType::Gunting); };
    AddHint(level, "Portraits/sirena", "Gupitin ang mga halamang nasa resipe. Igagawa kita ng potion!",
            [=] { return hasYetToCut() && !hasScissors(); });
    AddHint(level, "Icons/cut", "Lumapit sa halaman at pindutin ang gunting. Bilangin nang tama!",
            [=] { return hasYetToCut() && hasScissors(); });

    const Vec2 overSirena{76.6f, 2.75f};
    AddRemark(level, overSirena, "Dala mo na ba ang mga halaman ko?", [=] { return !isBrewed(); });
    AddRemark(level, overSirena, "Heto na! Tumalon ka para maabot ito.", [=] { return isBrewed() && !canDive(); });
    AddRemark(level, overSirena, "Ang galing mo!\nIngat sa paglangoy.", canDive);
    // Falls silent once he is past the cliff's near face at 91, where he has found the way.
    AddHint(level, "Icons/down", "Sumisid at lumangoy sa ilalim ng malaking bato!",
            [=, &dude = level.dude.object] { return canDive() && dude.Position().x < Cliff.min.x; });
}

void AddFish(Level& level, std::string_view picture, Vec2 centre, float range) {
    Object& fish = AddScenery(level, picture, centre, {.depth = Depth::Props, .pivot = Pivot::Middle});
    const auto swim = [&fish, centre, range](float seconds) {
        // Dividing by the range keeps the top speed at 1 unit a second for any range: a range of
        // 1.5 takes about 9 seconds there and back, one of 3.2 about 20. Adding centre.x starts
        // the fish at different points of their laps. The range must not be 0.
        const float phase = seconds / range + centre.x;
        fish.SetPosition(centre + Vec2{range * std::sin(phase), 0.15f * std::sin(5 * phase)});
        // The cosine has the sign of the sideways speed, so the picture turns just as the fish
        // does.
        fish.Get<SpriteRenderer>()->flipX = std::cos(phase) < 0;
    };
    Animate(fish, swim);
}

void AddBubbles(Level& level, Vec2 source, float rise) {
    for (const float delay : {0.0f, 0.22f, 0.55f}) {
        Object& bubble = level.scene.Add("Bubble", source);
        AddPicture(bubble, "Items/bubble");
        const auto drift = [=, &bubble](float seconds) {
            // The share of the climb that is done, from 0 up to 1 and then back to 0 at the
            // source. As rise is both the height and the seconds it takes, bubbles climb 1 unit a
            // second. The delay is a share too: with a rise of 6.3, the third bubble starts about
            // 3.5 up.
            const float share = std::fmod(seconds / rise + delay, 1.0f);
            bubble.SetPosition(source + Vec2{0.15f * std::sin(12 * share), rise * share});
        };
        Animate(bubble, drift);
    }
}

/// The way winds under the cliff, over a reef and under a spur.
void AddSea(Level& level) {
    const float bed = Sea.min.y, reef = bed + 1.8f;
    AddDeepWater(level, Sea);
    // The spur reaches 1 up into the cliff so that the two join, and ends 3 above the bed. The
    // reef's top, at -6.2, leaves 2.8 under the cliff. Dude has to fit through both.
    AddGround(level, {{100.4f, -5}, {102.4f, Cliff.min.y + 1}}, "limestone");
    AddGround(level, Cliff, "limestone");
    AddReef(level, 94, 97.6f, reef);
    // One unit wider than the sea at each end, so that the bed runs in under both shores without a
    // crack.
    AddGround(level, Sea.min.x - 1, Sea.max.x + 1, bed);
    AddCliffPlants(level, {{92.2f, 3.8f}, {95.4f, 2.2f}, {98, 5.2f}, {101.7f, 2.6f}, {94.2f, 7.4f}, {101.2f, 8}});

    const auto grow = [&](const char* picture, std::initializer_list<float> places, float y) {
        for (const float x : places) AddScenery(level, picture, {x, y}, {.depth = Depth::Props});
    };
    grow("seaweed", {87.2f, 88, 92.9f, 98.6f, 103.6f, 106.8f}, bed);
    grow("coral-1", {89.6f, 101.8f}, bed);
    grow("coral-2", {91.4f, 105.2f}, bed);
    grow("starfish", {100}, bed);
    grow("coral-1", {94.9f}, reef);
    grow("coral-2", {96.6f}, reef);

    AddFish(level, "fish-1", {88.6f, -3}, 1.5f);
    AddFish(level, "fish-2", {90, -5.6f}, 2.6f);
    AddFish(level, "fish-1", {95.4f, -4.4f}, 3.2f);
    AddFish(level, "fish-2", {102, -6.3f}, 3);
    AddFish(level, "fish-1", {105.2f, -3.6f}, 1.6f);
    AddBubbles(level, {89.6f, bed + 1}, 6.3f);
    // This source lies under the cliff, so the rise ends at -3.7, just below the rock. The other
    // two end at -0.7, just below the surface.
    AddBubbles(level, {98.8f, bed + 1}, 3.3f);
    AddBubbles(level, {105.2f, bed + 1}, 6.3f);
}

void AddFarShore(Level& level) {
    AddScenery(level, "sea-rock", {110.8f, 0}, {0.8f, true});
    AddSign(level, {114, 0}, "Dumidilim na.\nDito ang daan pabalik sa bayan.", "Scenery/tricycle");
    AddScenery(level, "coconut-palm", {119.6f, 0}, {.flip = true});
    AddExit(level, {117.6f, 0}, "Level1.3_Manananggal").travelEnabledAtStart = true;  // the sea is its gate
}

}  // namespace

void BuildSirenaCove(Scene& scene) {
    Level level = AddLevel(scene, {.width = Width,
                                   .height = Height,
                                   .lowest = Sea.min.y,
                                   .backdrop = Backdrop::Cove,
                                   .start = {4, 0},
                                   .offersWings = false,
                                   .offersBird = false});
    AddBeach(level);
    AddCrags(level);
    AddSirenasShore(level);
    AddSirenasWords(level);
    AddSea(level);
    AddFarShore(level);
    AddGround(level, 0, Sea.min.x);
    AddGround(level, Sea.max.x, Width);
}

}  // namespace salita
