/*
 * Plays the second chapter from the village to its result, one function for each of its four
 * scenes. PlayLevel2 calls them in order, and each of the first three ends by waiting for the
 * scene in which the next begins. PutInBin and SortTheTrash are shared with the tests, which call
 * them for a backyard of their own. Screenshots are taken along the way at the moments worth
 * looking at.
 */
#include "Playthroughs/Level2Steps.h"

#include <fmt/core.h>

#include "Engine/Scene.h"
#include "Gameplay/Level2/BreakableRock.h"
#include "Gameplay/Level2/CleaningTool.h"
#include "Gameplay/Level2/Firefly.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Support/LevelSteps.h"

namespace salita {
namespace {

void LeaveFor(Player& game, std::string_view nextScene) {
    game.WalkTo(59);
    game.WaitForScene(nextScene);
}

void HearLolo(Player& game) {
    game.Run(0.5f);
    game.Screenshot("level2/village");
    game.WalkTo("Lolo");
    HearOut(game, "level2/lolo");

    LeaveFor(game, "Level2.1_FelyBackyard");
}

// The bin follows from what the broom holds, so the callers need no list of which piece goes
// where. The broom must exist, and an empty dustpan fails the test at once instead of at a bin
// without its button.
void SortCarriedTrash(Player& game) {
    const TrashItem* carried = game.Find("Broom(Clone)").Get<CleaningTool>()->GetCarriedTrash();
    if (!carried) game.Fail("the dustpan is empty");
    PutInBin(game, carried->category);
}

void CleanTheBackyard(Player& game) {
    game.Run(0.5f);
    game.Screenshot("level2/fely");
    game.Tap("Close request");
    game.Screenshot("level2/backyard");
    game.TypeAndTake("walis", "Broom(Clone)");
    SortTheTrash(game);
    game.Screenshot("level2/trash-done");
    game.Tap("Continue");

    LeaveFor(game, "Level2.2_BaldForest");
}

/// Walks and climbs to one of the five spots. The ladder to the last one is typed the first time it is needed.
void GoToSpot(Player& game, int number) {
    const Vec2 spot = game.Find(fmt::format("Spot {}", number)).Position();
    // More than 2 above his feet means the spot is up on the cliff. From 0, a spot at 5 needs the
    // climb; once he stands at 5 the next visit skips it.
    if (spot.y > game.Feet().y + 2) {
        game.WalkTo(39);
        if (!FindByName("Stairs(Clone)")) game.Type("hagdan");
        game.WalkTo("Stairs(Clone)");
        game.ClimbTo(5);
    }
    game.StandAt(spot.x - 0.6f);
}

void WorkAtSpot(Player& game, int number, const char* button) {
    GoToSpot(game, number);
    game.Tap(button);
    // The pause lets the work at this spot finish before he walks on.
    game.Run(0.9f);
}

void PlantTheForest(Player& game) {
    game.WalkTo("Nuno");
    HearOut(game, "level2/forest-nuno");
    game.TypeAndTake("pala", "Shovel(Clone)");
    GoToSpot(game, 3);
    game.Screenshot("level2/forest");
    for (int spot = 1; spot <= 5; ++spot) WorkAtSpot(game, spot, "Maghukay");
    // The shovel has to go before the first seed is taken in hand.
    game.Tap("Drop");
    // Digging ended at spot 5, so planting runs back to 1 and watering starts there, which saves
    // climbing up and down again. A seed is typed for every spot, while the shovel and the
    // watering can serve for all five.
    for (int spot = 5; spot >= 1; --spot) {
        game.TypeAndTake("buto", "Seed(Clone)");
        WorkAtSpot(game, spot, "Itanim");
    }
    game.TypeAndTake("pandilig", "Watering can(Clone)");
    for (int spot = 1; spot <= 5; ++spot) {
        WorkAtSpot(game, spot, "Diligan");
        if (spot == 2) game.Screenshot("level2/watering");
    }
    game.Screenshot("level2/trees-done");
    game.Tap("Continue");
    game.Run(1);
    game.Screenshot("level2/forest-green");
    LeaveFor(game, "Level2.3_NunoMound");
}

void BreakTheRocks(Player& game) {
    game.WalkTo(20);
    game.TypeAndTake("palakol", "Axe(Clone)");
    // The first rock still present is looked up anew on each pass, and the loop ends when none is
    // left. The reference turns empty once its rock is gone, which is how the check after the
    // third blow knows that it broke.
    for (bool isFirst = true; const Ref<BreakableRock> rock = FindFirst<BreakableRock>(); isFirst = false) {
        game.WalkTo(rock->Position().x - 1.6f);
        game.Tap("Use");
        game.Tap("Use");
        if (isFirst) game.Screenshot("level2/rocks");
        game.Tap("Use");
        if (rock) game.Fail("three blows did not break the rock");
    }
    game.WalkTo(41);
    game.Tap("Drop");
}

void CatchTheFireflies(Player& game) {
    game.WalkTo(43);
    game.TypeAndTake("garapon", "Jar(Clone)");
    game.TypeAndTake("pakpak", "Wings(Clone)");
    game.SteerTo({50, 1});
    game.Screenshot("level2/fireflies");
    // The fireflies may move while he flies, so each chase aims at where one is at that moment.
    // Forty chases are the limit, so a jar that does not fill cannot hold the test forever.
    for (int chase = 0; chase < 40 && !game.CanTap("Claim"); ++chase)
        game.SteerTo(FindFirst<FireflyCollectible>()->Position());
    game.Screenshot("level2/jar-full");
    game.Tap("Claim");
    game.SteerTo({42, 0.9f});
    game.Screenshot("level2/return-prompt");
}

// The order matters to the story: he hears the request first, and goes back to be thanked after
// the rocks are broken and the jar is full.
void BringBunsoHome(Player& game) {
    game.WalkTo("Nuno");
    HearOut(game, "level2/nuno-asks");
    BreakTheRocks(game);
    CatchTheFireflies(game);
    game.WalkTo("Nuno");
    HearOut(game, "level2/nuno-thanks");
    game.WalkTo(8);
    game.Screenshot("level2/reunion");
    game.WalkTo("Way home");
    game.WaitForScene("ChapterCompleteScene");
}

}  // namespace

void PutInBin(Player& game, TrashCategory category) {
    const float bin = game.Find(fmt::format("{} bin", CategoryName(category))).Position().x;
    // He stops 0.7 short of the bin on the side he comes from. For a bin at 10 he stops at 9.3
    // coming from 4, and at 10.7 coming from 15.
    game.WalkTo(bin + (game.Feet().x < bin ? -0.7f : 0.7f));
    game.Tap("Itapon");
}

void SortTheTrash(Player& game) {
    // The broom takes the first piece that it meets, so each trip goes a little further than the last.
    for (const char* name : {"Tinik ng isda", "Balat ng saging", "Bote", "Tuyong dahon", "Styrofoam"}) {
        game.WalkTo(name);
        SortCarriedTrash(game);
    }
    for (const char* name : {"Diyaryo", "Balat ng kendi", "Lata"}) {
        game.WalkTo(name);
        // These pieces hang out of reach from the ground, so he jumps on the spot beneath each of
        // them.
        game.JumpTo(game.Feet().x);
        SortCarriedTrash(game);
    }
    // The ninth piece is reached by the ladder and a jump to 5, after five pieces on foot and
    // three by jumping.
    game.WalkTo(8.8f);
    ClimbALadder(game, 3.9f);
    game.JumpTo(5);
    SortCarriedTrash(game);
}

void PlayLevel2(Player& game) {
    HearLolo(game);
    CleanTheBackyard(game);
    PlantTheForest(game);
    BringBunsoHome(game);
}

}  // namespace salita
