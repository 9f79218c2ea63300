/*
 * Plays Dude through Yard's flat level and checks his feet, velocity and lean after timed input.
 * Each test calls Open first, which builds the level and lets 0.3 seconds pass. Input then comes
 * from keys, touch buttons or typed words, and Peak or Feet tells what it did to him.
 */
#include "Gameplay/Player/WaterZone.h"
#include "Support/LevelSteps.h"
#include "Ui/TextInput.h"
#include "Yard.h"

namespace salita {
namespace {

using Movement = Yard;

TEST_F(Movement, HeSpeedsUpTurnsAndStopsAtHisOwnRatesAndThePadOverridesTheKeys) {
    Open();
    game.SetKey(Key::A, true);
    game.Run(0.2f);
    // He gains 22 a second, so 0.2 seconds give -4.4. Another 0.2 would make -8.8, and the exact
    // -5 below shows the cap.
    EXPECT_NEAR(Velocity().x, -22 * 0.2, 0.4);
    game.Run(0.2f);
    EXPECT_EQ(Velocity().x, -5);
    EXPECT_TRUE(Hands().FacesLeft());

    const auto thumb = game.Hold("Right");
    game.Run(0.1f);
    // A is still held, yet the pad wins. Turning uses a higher rate, 40, so 0.1 seconds take him
    // from -5 to -1.
    EXPECT_NEAR(Velocity().x, -5 + 40 * 0.1, 0.1);
    game.Run(0.3f);
    EXPECT_EQ(Velocity().x, 5);

    game.SetKey(Key::A, false);
    game.Lift(thumb);
    game.Run(0.1f);
    EXPECT_NEAR(Velocity().x, 5 - 30 * 0.1, 0.1);
    EXPECT_FALSE(Hands().FacesLeft());
}

TEST_F(Movement, HeJumpsOnlyFromTheGround) {
    Open();
    game.PressKey(Key::Space);
    game.Run(0.3f);
    game.Tap("Jump");
    // The second jump was asked for in mid-air, so a peak of one jump's height shows that it was
    // ignored.
    EXPECT_NEAR(Peak(2), 1.7, 0.15);
    EXPECT_NEAR(game.Feet().y, 0, 0.05);
}

TEST_F(Movement, KeysTypedIntoTheWordBoxNeverMoveHim) {
    Open();
    game.Tap("Note");
    // These keys are never let go. After Enter closes the box they are still down, and even then
    // they must not move him.
    for (const Key key : {Key::D, Key::Right, Key::Space}) game.SetKey(key, true);
    game.TypeText("d d");
    EXPECT_LT(Peak(0.5f), 0.05);
    game.PressKey(Key::Enter);

    EXPECT_FALSE(TextInput::Focused());
    EXPECT_LT(Peak(0.5f), 0.05);
    EXPECT_NEAR(game.Feet().x, Start, 0.001);
}

TEST_F(Movement, OnALadderHeHangsStandsOnTopAndClimbsBackDown) {
    Open();
    ClimbALadder(game, 2);
    game.Run(1);
    EXPECT_NEAR(game.Feet().y, 2, 0.3);

    game.Tap("Jump");
    // Jump only lets go of the ladder. A real jump of 1.7 from height 2 would reach about 3.7.
    EXPECT_LT(Peak(1), 2.3);
    EXPECT_NEAR(game.Feet().y, 0, 0.05);

    game.Press("Up", 1.2f);
    game.WaitUntilStanding();
    EXPECT_NEAR(game.Feet().y, 3.8, 0.2);
    game.Press("Down", 1.2f);
    EXPECT_NEAR(game.Feet().y, 0, 0.05);
}

TEST_F(Movement, HeFallsWhenHisLadderIsDraggedAway) {
    Open();
    ClimbALadder(game, 2);
    game.Drag("Stairs(Clone)", Vec2{17, 2});
    game.Run(0.5f);
    EXPECT_NEAR(game.Feet().y, 0, 0.05);
}

TEST_F(Movement, ATrampolineThrowsHimFourTimesAsHighAsAJump) {
    Open();
    game.Type("trampolin");
    game.Drag("Trampoline(Clone)", game.Dude().Position());
    EXPECT_FALSE(game.CanTap("Drop"));
    // Four jumps of 1.7 make 6.8, inside the accepted 6.6 to 7.8.
    EXPECT_NEAR(Peak(3), 7.2, 0.6);
}

TEST_F(Movement, InWaterHeFloatsLeansAndCannotJump) {
    Open([](Level& yard) { AddZone(yard, "Pool", {{8, 0}, {16, 6}}).Add<WaterZone>(); });
    game.SteerTo(Vec2{Start, 3});
    game.Tap("Jump");
    EXPECT_NEAR(Peak(1), game.Feet().y, 0.001);

    const auto thumb = game.Hold("Right");
    game.Run(0.6f);
    EXPECT_NEAR(game.Dude().local.rotation, -90, 1);
    game.Lift(thumb);
    game.WalkTo(19);
    game.Run(1);
    EXPECT_NEAR(game.Feet().y, 0, 0.05);
    EXPECT_NEAR(game.Dude().local.rotation, 0, 1);
    // The counts are compared with each other, so he may enter the water more than once as long as
    // he leaves it as often.
    EXPECT_EQ(game.log.Count("Dude left the water."), game.log.Count("Dude is swimming!"));
}

TEST_F(Movement, WithWingsHeHoversEvenAfterALadderAndFallsWithoutThem) {
    Open();
    game.Type("hagdan");
    game.WalkTo("Stairs(Clone)");
    game.TypeAndTake("pakpak", "Wings(Clone)");
    game.ClimbTo(2);
    game.PressKey(Key::Space);
    const float height = game.Feet().y;
    game.Run(1);
    EXPECT_NEAR(game.Feet().y, height, 0.01);

    game.WalkTo(16);
    const auto thumb = game.Hold("Up");
    game.Run(0.1f);
    EXPECT_EQ(Velocity().y, 7);
    game.Lift(thumb);
    game.Tap("Drop");
    game.Run(1.5f);
    EXPECT_NEAR(game.Feet().y, 0, 0.05);
}

}  // namespace
}  // namespace salita
