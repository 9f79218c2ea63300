/*
 * Plays the first chapter as scripted button presses over its three scenes: laundry and river,
 * cove, then plaza and boss. PlayLevel1 strings the parts together, and each starts where the one
 * before leaves Dude, so his place and what he holds carry over from step to step. Bare numbers
 * are places in the current scene. Waiting for a text or a scene both paces the script and checks
 * that the step before it worked.
 */
#include "Playthroughs/Level1Steps.h"

#include "Gameplay/Bosses/ManananggalBoss.h"
#include "Gameplay/Bosses/ManananggalProjectile.h"
#include "Playthroughs/FightSteps.h"
#include "Support/LevelSteps.h"

namespace salita {

void FetchTheLaundry(Player& game) {
    game.Tap("Close tutorial");
    game.TapObject("Aling Linda");
    game.Screenshot("level1/dialogue");
    game.Tap("Close dialogue");

    game.TypeAndTake("panungkit", "Panungkit(Clone)");
    game.WalkTo(24.2f);
    game.Screenshot("level1/clothesline");
    game.JumpTo(24.4f);
    game.Run(1);
    game.WalkTo(26);
    game.WaitForText("Sinampay: 2/5");
    game.Tap("Drop");

    game.WalkTo(32);
    ClimbALadder(game, 3.9f);
    game.Screenshot("level1/stairs");
    game.WalkTo(38);
    game.WaitForText("Sinampay: 3/5");

    game.WalkTo(43.5f);
    game.Type("trampolin");
    game.WalkTo(46.4f);
    game.WaitForText("Sinampay: 4/5");
    game.Screenshot("level1/trampoline");

    game.StandAt(54);
    // The wings carry him to the last piece, to the coin and back down in
    // FetchAndDeliverTheLaundry, where Drop ends the flight.
    game.TypeAndTake("pakpak", "Wings(Clone)");
    game.SteerTo("Laundry in the tall tree");
    game.WaitForText("Sinampay: 5/5");
    game.Screenshot("level1/wings");

    game.SteerTo({3.5f, 8.2f});
    game.SteerTo("Hidden coin");
    game.Screenshot("level1/reward");
    TakeTheHiddenCoin(game);
}

void FetchAndDeliverTheLaundry(Player& game) {
    FetchTheLaundry(game);
    game.SteerTo({4, 0.8f});
    game.Tap("Drop");
    game.WalkTo("Aling Linda");
    game.Screenshot("level1/success");
    ContinueAndClaim(game);
    game.Screenshot("level1/delivered");
}

void CrossTheRiver(Player& game) {
    game.WalkTo("Warning sign");
    game.WaitUntilStanding();
    LayABridge(game, "Bridge point");
    game.WalkTo("Bridge point");
    game.Screenshot("level1/river");
    game.WalkTo("Far bank");
    game.WaitForText("You crossed the river.");
    game.Screenshot("level1/river-crossed");
    game.Tap("Close river panel");
}

void GatherTheHerbs(Player& game) {
    game.WalkTo(13);
    // One pair of scissors serves all seven places: four before the ladder, two beyond it and one
    // after the trampoline.
    game.TypeAndTake("gunting", "Gunting(Clone)");
    CutHerbs(game, {17, 20.6f, 28, 31.5f});

    game.WalkTo(35.8f);
    ClimbALadder(game, 3.9f);
    CutHerbs(game, {40.1f, 43.2f});
    game.Screenshot("level1/cove-crag");

    game.StandAt(50.5f);
    game.Type("trampolin");
    CutHerbs(game, {56});
    game.StandAt(69);
}

void DrinkThePotion(Player& game) {
    game.WalkTo("Cauldron");
    game.Run(1.5f);
    game.Screenshot("level1/sirena");
    game.Tap("Jump");
    game.Run(0.8f);
}

void MeetTheManananggal(Player& game) {
    if (!game.CanTap("Continue intro")) game.WalkTo(31);
    game.Tap("Continue intro");
    // Without a card there is nothing to put away, and the wait for Right below is skipped too.
    if (!game.CanTap("Flip card")) return;
    game.Screenshot("level1/lore-front");
    game.Tap("Flip card");
    game.WaitForButton("Add to library");
    game.Screenshot("level1/lore-back");
    game.Tap("Add to library");
    game.WaitForButton("Right");
}

void BeatTheManananggal(Player& game) {
    // Otherwise the default child: it throws as soon as the garlic is back and its reaction time
    // has passed, and every third throw goes astray. There is no second try here, so one defeat
    // fails the run.
    Child child{.dodge = Child::Dodge::Jump};
    if (!Fight(game, child, "Throw", *FindFirst<ManananggalBoss>())) game.Fail("the Manananggal won");
    AwaitTheBossReward(game);
}

namespace {

void PlayTheCove(Player& game) {
    game.Screenshot("level1/cove");
    GatherTheHerbs(game);
    game.Screenshot("level1/cove-count");
    game.Tap("Recipe");
    game.Screenshot("level1/recipe");
    game.Tap("Close recipe");
    DrinkThePotion(game);
    game.WaitForText("Ligtas ang potion!");
    game.Screenshot("level1/potion");
    ContinueAndClaim(game);

    game.WalkTo(88);
    game.Screenshot("level1/cliff");
    game.SteerTo({89, -4.8f});
    game.SteerTo({96, -4.8f});
    game.Screenshot("level1/swim");
    game.SteerTo({99, -4.8f});
    game.SteerTo({99, -6.4f});
    game.SteerTo({105, -6.4f});
    // Held through the whole walk so that he rises from -6.4 as he goes on to the shore. Without
    // the Lift after it the button would stay down for the next steps.
    const auto upward = game.Hold("Up");
    game.WalkTo(112);
    game.Lift(upward);
    game.Screenshot("level1/far-shore");
    game.WalkTo("Exit");
}

void PlayThePlaza(Player& game) {
    game.Screenshot("level1/dusk");
    game.WalkTo(21);
    game.TypeAndTake("bawang", "Garlic(Clone)");
    game.Screenshot("level1/garlic");
    game.WalkTo(31);
    game.Screenshot("level1/intro");
    MeetTheManananggal(game);
    game.WalkTo(32);
    // This throw is outside the Child's count; Fight then waits until the garlic is back before
    // its own first throw.
    game.Tap("Throw");
    game.WaitUntil("her attack", [] { return FindFirst<ManananggalProjectile>() != nullptr; });
    game.Run(0.3f);
    game.Screenshot("level1/fight");
    BeatTheManananggal(game);
    game.Tap("Claim");
    game.WaitForText("Mag punta sa tricycle");
    game.WalkTo(56.5f);
    game.Screenshot("level1/tricycle");
    game.WalkTo("Tricycle");
}

}  // namespace

void PlayLevel1(Player& game) {
    FetchAndDeliverTheLaundry(game);
    CrossTheRiver(game);
    game.WalkTo(77);
    game.Screenshot("level1/gate");
    game.WalkTo("Exit");
    // The places PlayTheCove walks to belong to the next scene, so the script waits for the change
    // before it goes on.
    game.WaitForScene("Level1.2_SirenaCove");
    PlayTheCove(game);
    game.WaitForScene("Level1.3_Manananggal");
    PlayThePlaza(game);
    game.WaitForScene("ChapterCompleteScene");
}

}  // namespace salita
