/*
 * Plays out stretches of a level by waiting for what the game shows and then tapping, typing or
 * dragging through Player. The reward steps ask the account database whether the coin was already
 * paid, because that decides which panel must appear. The tool steps type a word first and then
 * act on the clone that it brings into the scene.
 */
#include "Support/LevelSteps.h"

#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Physics/Body.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita {

void HearOut(Player& game, const std::string& screenshot) {
    if (!game.CanTap("Continue dialogue")) game.Fail("nobody is speaking");
    for (int taps = 0; game.CanTap("Continue dialogue"); ++taps) {
        // Taken after three taps and before the fourth; a conversation that ends sooner leaves no
        // picture.
        if (taps == 3 && !screenshot.empty()) game.Screenshot(screenshot);
        game.Tap("Continue dialogue");
    }
}

void ContinueAndClaim(Player& game) {
    game.Tap("Continue");
    if (game.CanTap("Claim")) game.Tap("Claim");
}

void TakeTheHiddenCoin(Player& game) {
    game.WaitUntil("Dude to take the hidden coin", [] { return !FindByName("Hidden coin"); });
    if (!StudentAccountDatabase::HasClaimedLevelReward(FindFirst<PuzzleManager>()->hiddenCoinRewardId)) {
        return game.Tap("Claim");
    }
    // Gives a reward button half a second to turn up, or else the check below could pass too
    // early.
    game.Run(0.5f);
    EXPECT_FALSE(game.CanTap("Claim")) << "a coin found in an earlier run offers nothing";
}

void AwaitTheBossReward(Player& game) {
    game.WaitForButton("Claim");
    if (!StudentAccountDatabase::HasClaimedLevelReward(FindFirst<PuzzleManager>()->bossRewardId)) {
        return game.WaitForText("Claim your reward");
    }
    EXPECT_TRUE(game.Shows("Reward already claimed for this level."));
    EXPECT_FALSE(game.Shows("Claim your reward")) << "a boss beaten in an earlier run promises no coin";
}

void ClimbALadder(Player& game, float feetY) {
    game.Type("hagdan");
    game.WalkTo(game.Newest("Stairs(Clone)").Position().x);
    game.ClimbTo(feetY);
}

void BounceTo(Player& game, float x) {
    game.Type("trampolin");
    game.WalkTo(game.Newest("Trampoline(Clone)").Position().x);
    // Moving aside before the throw would take him off the trampoline, so his upward speed must
    // pass 18 first.
    game.WaitUntil("a high bounce", [&] { return game.Dude().Get<Body>()->velocity.y > 18; });
    game.StandAt(x);
}

void LayABridge(Player& game, std::string_view point) {
    game.Type("tulay");
    game.Drag("Bridge(Clone)", point);
}

void CutHerbs(Player& game, std::initializer_list<float> places) {
    for (const float x : places) {
        game.StandAt(x);
        game.Tap("Cut");
    }
}

}  // namespace salita
