/*
 * Plays the third chapter: four padlocks in the grove, then the Kapre on his bridge and the way to
 * the end. OpenThePadlocks leaves Dude flying by the open gate, and PlayLevel3 takes him through
 * it to the fight. Each padlock is given a newly typed key, and the way to it uses another tool,
 * such as a ladder, a trampoline, a bridge or wings.
 */
#include "Playthroughs/Level3Steps.h"

#include "Gameplay/Bosses/KapreBoss.h"
#include "Playthroughs/FightSteps.h"
#include "Support/LevelSteps.h"

namespace salita {
namespace {

void TakeAKey(Player& game) {
    game.TypeAndTake("susi", "Susi(Clone)");
}

// The number names the padlock and is also the count expected afterwards, so they must be opened
// in order: the third has to show 3/4.
void Unlock(Player& game, int number) {
    game.WalkTo(fmt::format("Padlock {}", number));
    game.Tap("Unlock");
    game.WaitForText(fmt::format("Kandado: {}/4", number));
}

}  // namespace

void OpenThePadlocks(Player& game) {
    game.Tap("Close welcome");
    game.Screenshot("level3/grove");

    game.StandAt(19.5f);
    game.WalkTo("Hidden coin");
    TakeTheHiddenCoin(game);
    game.WalkTo(21.8f);
    game.WaitForText("Kailangan ng bagong susi.");
    game.Screenshot("level3/ruin");
    TakeAKey(game);
    Unlock(game, 1);
    game.WalkTo(25);
    ClimbALadder(game, 0.3f);

    game.WalkTo(35);
    TakeAKey(game);
    game.Type("trampolin");
    game.WalkTo("Trampoline(Clone)");
    // The bounce must lift him above 5.5 before he heads for the second padlock, or he would set
    // off from the ground below it.
    game.WaitUntil("a high bounce", [&] { return game.Feet().y > 5.5f; });
    Unlock(game, 2);
    game.Run(1);
    game.Screenshot("level3/bough");

    game.WalkTo(game.Find("Bridge point 1").Position().x - 3.4f);
    LayABridge(game, "Bridge point 1");
    game.WalkTo(57);
    TakeAKey(game);
    game.Screenshot("level3/islet");
    Unlock(game, 3);
    game.WalkTo(game.Find("Bridge point 2").Position().x - 3.4f);
    LayABridge(game, "Bridge point 2");

    game.WalkTo(71.5f);
    TakeAKey(game);
    game.TypeAndTake("pakpak", "Wings(Clone)");
    // He hovers one unit to the left of the last padlock. It is tapped directly because he is
    // flying, and because another text follows when all four are open.
    game.SteerTo(game.Find("Padlock 4").Position() - Vec2{1, 0});
    game.Screenshot("level3/crown");
    game.Tap("Unlock");
    game.WaitForText("Nabuksan mo na ang lahat ng kandado!");
    ContinueAndClaim(game);
    // He crosses at height 2 and then sinks at the same place, so he comes down beside the gate.
    game.SteerTo({90, 2});
    game.SteerTo({90, 1});
    game.Screenshot("level3/open-gate");
}

void FaceTheKapre(Player& game) {
    game.WalkTo(game.Find("Kapre").Position().x - 8);
    game.Tap("Continue intro");
    // The card is not shown on every visit, so its absence for a second is no failure and the
    // intro simply goes on.
    if (game.RunUntil([&] { return game.CanTap("Flip card"); }, 1)) {
        game.Tap("Flip card");
        game.Tap("Add to library");
    }
    game.WaitForButton("Note");
}

void ShootTheKapre(Player& game) {
    game.TypeAndTake("tirador", "Tirador(Clone)");
    Child child{.dodge = Child::Dodge::StepBack};
    // Fight reports whether he won, and a defeat stops the run here instead of at a reward that
    // would not come.
    if (!Fight(game, child, "Shoot", *game.Find("Kapre").Get<KapreBoss>())) game.Fail("the Kapre won");
}

void PlayLevel3(Player& game) {
    OpenThePadlocks(game);
    game.WalkTo("Exit");
    game.WaitForScene("Level3.2_KapreBridge");
    game.WalkTo(21.5f);
    game.Screenshot("level3/gorge");

    FaceTheKapre(game);
    ShootTheKapre(game);
    // The two pauses follow the fall: 2.3 seconds in he topples, and at 3 seconds he has landed. A
    // change to the length of the fall means changing them too.
    game.Run(2.3f);
    game.Screenshot("level3/kapre-topples");
    game.Run(0.7f);
    game.Screenshot("level3/kapre-lands");
    AwaitTheBossReward(game);
    game.Tap("Claim");
    game.WalkTo(45);
    game.Screenshot("level3/kapre-bridge");
    game.WalkTo(57);
    game.Screenshot("level3/way-to-the-mountain");
    game.WalkTo("Level end");
    game.WaitForScene("ChapterCompleteScene");
}

}  // namespace salita
