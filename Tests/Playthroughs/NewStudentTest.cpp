#include "SceneList.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ScreenSteps.h"

namespace salita {
namespace {

using namespace ScreenSteps;

TEST(Front, NewStudent) {
    Playtest game;
    game.Open(AllScenes().front().name);
    game.Run(2);
    game.Screenshot("front/title");
    game.Tap("Play");
    game.WaitForText(DemoEmail);
    game.Run(0.5f);
    game.Screenshot("front/login");

    game.log.Expect("Signing in failed");
    SubmitLogin(game, DemoEmail, "a wrong guess");
    game.WaitForText("Login failed. Check email or password.");
    game.Screenshot("front/login-failed");
    SignIn(game);

    game.Tap("Add a student");
    game.Run(0.2f);
    game.Screenshot("front/form-empty");
    game.Tap("Back");
    FillStudentForm(game, "Niño Peña", "wrong");
    EXPECT_TRUE(game.Shows("Invalid classroom code."));
    game.Fill("Class code", "rizal5");
    game.PressKey(Key::Enter);
    game.WaitForText("Valid code for Rizal - Luz Reyes.");
    game.Screenshot("front/form");
    game.Tap("Create");
    game.WaitForText("Niño Peña\nAge 10 • Class: Rizal");
    game.Screenshot("front/picker");

    OpenStudent(game, "Niño Peña");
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
    game.Pinch({900, 400}, 150, 300);
    EXPECT_FALSE(game.CanTap("Level 1"));
    game.Screenshot("front/map-zoomed");
    game.Swipe({200, 300}, {1000, 400}, 2);
    EXPECT_TRUE(game.CanTap("Level 1"));
}

}  // namespace
}  // namespace salita
