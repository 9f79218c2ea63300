/*
 * Plays the first level's street twice and demands the same result to the last bit. WalkTheStreet
 * drives the game by touch, checks the landmarks on the way and returns the position of each body,
 * which the test compares between the two runs.
 */
#include "Playthroughs/Level1Steps.h"
#include "Support/LevelSteps.h"

namespace salita {
namespace {

/// Runs and jumps with two fingers, climbs, bounces and bridges the river. Returns where everything ended up.
std::vector<Vec2> WalkTheStreet(Player& game) {
    game.Open("Level1");
    game.Tap("Close tutorial");
    game.Screenshot("level1/start");

    const Vec2 start = game.Feet();
    const auto running = game.Hold("Right");
    game.Run(0.4f);
    // The finger on Right is still down, so this second touch makes a running jump.
    game.Tap("Jump");
    game.Run(0.3f);
    EXPECT_NEAR(game.Feet().y, 1.65, 0.1);
    EXPECT_GT(game.Feet().x, start.x + 2.5);
    game.Lift(running);

    game.WalkTo(17);
    ClimbALadder(game, 3);
    game.Run(1);
    EXPECT_NEAR(game.Feet().y, 3, 0.3) << "he hangs where he stopped";

    game.WalkTo(28);
    game.Type("trampolin");
    game.WalkTo("Trampoline(Clone)");
    game.WaitUntil("a high bounce", [&] { return game.Feet().y > 6.5f; });

    game.WalkTo("Warning sign");
    game.Tap("Note");
    game.TypeText("dalawang asul na tulay");
    game.Screenshot("level1/word-box");
    game.Tap("Gawin");
    game.Run(1);
    game.Drag("Bridge(Clone)", "Bridge point");
    game.Screenshot("level1/blue-bridges");
    game.WalkTo("Far bank");
    EXPECT_TRUE(game.Shows("You crossed the river."));

    std::vector<Vec2> places;
    for (const Body* body : FindAll<Body>()) places.push_back(body->Position());
    return places;
}

}  // namespace

TEST_F(Playthrough, Street) {
    const auto first = WalkTheStreet(game);
    // Both runs must start from the same state; anything carried over from the first would show up
    // as a moved body.
    game.Restart();
    game.StartAsNewStudent();
    EXPECT_EQ(WalkTheStreet(game), first);
}

}  // namespace salita
