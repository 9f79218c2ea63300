/*
 * Plays the third level from start to finish and then tries to get round it: by flying or bouncing
 * past the locked gate, by running under the boss as he falls, and by stacking a trampoline on a
 * ladder. Each test steers `game` with typed words, taps and walks, and judges the result by
 * positions, health or saved rewards. The tests about the boss open the bridge scene themselves
 * and share the step that begins the battle.
 */
#include "Gameplay/Bosses/KapreBoss.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Playthroughs/Level3Steps.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/LevelSteps.h"

namespace salita {

TEST_F(Playthrough, Level3) {
    // Both visits belong to the same student, so 3 coins after the second one mean that a replay
    // paid nothing.
    for (const char* visit : {"first play", "replay"}) {
        SCOPED_TRACE(visit);
        game.Open("Level3");
        PlayLevel3(game);
        EXPECT_EQ(StudentAccountDatabase::GetActiveStudentCoins(), 3);
        for (const int reward : {3, 3002, 3003}) EXPECT_TRUE(StudentAccountDatabase::HasClaimedLevelReward(reward));
        EXPECT_TRUE(StudentAccountDatabase::HasCompletedLevel(3));
    }
}

TEST_F(Playthrough, NothingGetsPastTheOldGateWhileAPadlockIsLeft) {
    game.Open("Level3");
    game.Screenshot("level3/welcome");
    game.Tap("Close welcome");
    game.TypeAndTake("susi", "Susi(Clone)");
    game.TypeAndTake("pakpak", "Wings(Clone)");
    game.SteerTo({59.7f, 1});
    game.Tap("Unlock");
    game.SteerTo({77, 14});
    EXPECT_FALSE(game.CanTap("Unlock")) << "the key is used up";

    const float gate = game.Find("Gate").Position().x;
    game.SteerTo({gate - 2, 0.9f});
    EXPECT_TRUE(game.Shows("May naiwan kang kandado."));
    game.Screenshot("level3/locked-gate");
    const auto upward = game.Hold("Up");
    const Vec2 flown = game.Charge(4);
    game.Lift(upward);
    // The height is checked too, so that wings that failed to lift him cannot pass for a gate that
    // holds.
    EXPECT_GT(flown.y, 16);
    EXPECT_LT(flown.x, gate);

    game.SteerTo({gate - 4, 0.9f});
    // Without the wings, a height above 6 is owed to the trampoline.
    game.Tap("Drop");
    game.Type("tatlong malaking trampolin");
    const Vec2 bounced = game.Charge(4);
    EXPECT_GT(bounced.y, 6);
    EXPECT_LT(bounced.x, gate);
}

TEST_F(Playthrough, TheKapreLaughsAtGarlicAndIsBeatenAfterADefeat) {
    game.Open("Level3.2_KapreBridge");
    game.WalkTo(35);
    game.Screenshot("level3/kapre-intro");
    game.Tap("Continue intro");
    game.Screenshot("level3/kapre-card");
    game.Tap("Flip card");
    game.WaitForButton("Add to library");
    game.Screenshot("level3/kapre-card-back");
    game.Tap("Add to library");
    game.WaitForButton("Note");
    // Both references are read again after the respawn, so the boss and Dude must stay the same
    // objects through it.
    const KapreBoss& kapre = *game.Find("Kapre").Get<KapreBoss>();
    const PlayerHealth& dude = *game.Dude().Get<PlayerHealth>();

    game.WalkTo(34);
    game.TypeAndTake("bawang", "Garlic(Clone)");
    game.Tap("Throw");
    game.WaitForText("Sa tirador ako takot!");
    game.Screenshot("level3/kapre-taunts");
    EXPECT_EQ(kapre.CurrentHealth(), kapre.hitsToDefeat);

    game.TypeAndTake("tirador", "Tirador(Clone)");
    game.Tap("Shoot");
    game.WaitForText("7 / 8");
    game.Run(0.3f);
    game.Screenshot("level3/kapre-hit");
    game.WaitForButton("Respawn", 60);
    game.Tap("Respawn");
    game.Run(8);
    EXPECT_EQ(kapre.CurrentHealth(), kapre.hitsToDefeat);
    EXPECT_EQ(dude.GetCurrentHealth(), dude.GetMaxHealth()) << "he waits for the next challenge";

    // The lore card is in the library by now, so this challenge goes without it.
    FaceTheKapre(game);
    ShootTheKapre(game);
    EXPECT_GE(dude.GetCurrentHealth(), 8) << "embers can be dodged";
    AwaitTheBossReward(game);
    game.Tap("Claim");
    game.WalkTo(52);
    EXPECT_NEAR(game.Feet().x, 52, 0.5);
}

TEST_F(Playthrough, RunningUnderTheFallingKapreIsNoDeadEnd) {
    game.Open("Level3");  // starts the chapter's clock
    game.Frame(60);       // as long as the way to the bridge takes
    for (const float fromHeel : {-1.5f, -0.2f, 2.0f}) {
        SCOPED_TRACE(fromHeel);
        game.Open("Level3.2_KapreBridge");
        FaceTheKapre(game);
        ShootTheKapre(game);
        // Until his collider is off he still bars the way, and the walk below could not end under
        // or behind him.
        game.WaitUntil("him to give way", [&] { return !game.Find("Kapre").Get<Collider>()->IsEnabled(); });
        game.WalkTo(game.Find("Kapre").Position().x + fromHeel);
        AwaitTheBossReward(game);
        game.Tap("Claim");
        game.WalkTo("Level end");
        game.WaitForScene("ChapterCompleteScene");
    }
}

TEST_F(Playthrough, NoBouncingOrStackingGetsPastTheKapre) {
    game.Open("Level3.2_KapreBridge");
    FaceTheKapre(game);
    const float front = game.Find("Kapre").Get<Collider>()->Bounds().min.x;

    game.WalkTo(front - 3.4f);
    game.Type("malaking hagdan");
    game.WalkTo(front - 4.4f);
    game.Type("trampolin");
    game.Drag("Trampoline(Clone)", game.Newest("Stairs(Clone)").Position() + Vec2{0, 3});
    game.WalkTo("Stairs(Clone)");
    game.ClimbTo(5.9f);
    game.Tap("Jump");
    // Proves that the stack worked; a low hop would be stopped by his body and say nothing about
    // the way over his head.
    game.WaitUntil("a bounce well over his head", [&] { return game.Feet().y > 8; });
    game.Screenshot("level3/kapre-smoke");
    EXPECT_LT(game.Charge(3).x, front);
}

}  // namespace salita
