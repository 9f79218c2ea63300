/*
 * Follows a new student from the title through a refused login, the student form, the home page
 * and the map to a first coin in Level 1. Then it restarts the game and signs in again to see that
 * the coin was kept. It runs as one long test, as each screen is reached from the one before.
 */
#include "SceneList.h"
#include "Support/Playthrough.h"
#include "Support/ScreenSteps.h"
#include "Ui/Label.h"

namespace salita {
namespace {

using namespace ScreenSteps;

TEST_F(Playthrough, NewStudent) {
    game.Restart();
    game.Open(AllScenes().front().name);
    game.Run(2);
    game.Screenshot("front/title");
    game.Tap("Play");
    game.WaitForText(DemoEmail);
    game.Run(0.5f);
    game.Screenshot("front/login");

    // Announced before the login that causes it.
    game.log.Expect("Signing in failed");
    SubmitLogin(game, DemoEmail, "a wrong guess");
    game.WaitForText("Login failed. Check email or password.");
    // A typed password must not end up in the log.
    EXPECT_EQ(game.log.Count("a wrong guess"), 0);
    game.Screenshot("front/login-failed");
    SignIn(game);

    game.Tap("Add a student");
    game.Run(0.2f);
    game.Screenshot("front/form-empty");
    game.Tap("Back");
    FillStudentForm(game, "Niño Santos", "wrong");
    EXPECT_TRUE(game.Shows("Invalid classroom code."));
    game.Fill("Class code", "rizal5");
    game.PressKey(Key::Enter);
    game.WaitForText("Valid code for Rizal - Luz Reyes.");
    game.Screenshot("front/form");
    game.Tap("Create");
    game.WaitForText("Niño Santos\nAge 10 • Class: Rizal");
    game.Screenshot("front/picker");

    OpenStudent(game, "Niño Santos");
    game.Screenshot("front/home");
    game.Tap("Profile");
    EXPECT_TRUE(game.Shows("Teacher: Luz Reyes"));
    game.Screenshot("front/profile");
    game.Tap("Close profile");
    game.Tap("Lore cards");
    EXPECT_FALSE(game.CanTap("Kapre") || game.CanTap("Flip card"));
    game.Screenshot("front/library-empty");
    game.Tap("Close library");
    game.Tap("How to play");
    game.Tap("Close how to play");
    game.Tap("Quizzes");
    game.Tap("Back to home");

    game.Tap("Map");
    game.Run(2);
    game.Screenshot("front/map-story");
    game.Tap("Skip");
    game.Screenshot("front/map");
    // Spreads the fingers from 150 to 300 apart; the zoomed map pushes Level 1 out of reach, and
    // the swipe brings it back for OpenLevel.
    game.Pinch({900, 400}, 150, 300);
    EXPECT_FALSE(game.CanTap("Level 1"));
    game.Screenshot("front/map-zoomed");
    game.Swipe({200, 300}, {1000, 400}, 2);

    OpenLevel(game, 1);
    game.Tap("Close tutorial");
    game.TypeAndTake("pakpak", "Wings(Clone)");
    game.SteerTo({4, 7.5f});
    game.SteerTo({3.5f, 8.2f});
    game.SteerTo("Hidden coin");
    game.Tap("Claim");
    game.Tap("Pause");
    game.Tap("Home");
    game.WaitForScene("HomePageScene");
    EXPECT_EQ(game.Find("Coins").Get<Label>()->text, "1");

    // The count below must then come from what was saved, not from the running game.
    game.Restart();
    OpenLogin(game);
    SignIn(game);
    OpenStudent(game, "Niño Santos");
    EXPECT_EQ(game.Find("Coins").Get<Label>()->text, "1");
}

}  // namespace
}  // namespace salita
