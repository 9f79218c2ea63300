/*
 * Takes a test through the game's menus by their buttons and inputs. The steps chain: OpenLogin,
 * SignIn, CreateStudent, OpenStudent, OpenMap and OpenLevel each start on the screen where the one
 * before ended. A button or scene that does not come up in time throws from the Playtest.
 */
#include "Support/ScreenSteps.h"

namespace salita::ScreenSteps {
namespace {

void WaitForStudents(Playtest& game) {
    game.WaitForScene("ManageStudentAccountScene");
    // The scene opens before its list has arrived.
    game.WaitUntil("the list of students", [&] { return !game.Shows("Loading students"); });
}

}  // namespace

void OpenLogin(Playtest& game) {
    game.Open("MainMenuScene");
    game.Tap("Play");
    game.WaitForScene("GuardianLoginScene");
}

// Does not wait for an outcome, so it also serves for a login that is refused.
void SubmitLogin(Playtest& game, const std::string& email, const std::string& password) {
    game.Fill("Email", email);
    game.Fill("Password", password);
    game.Tap("Log in");
}

void SignIn(Playtest& game, const std::string& email, const std::string& password) {
    SubmitLogin(game, email, password);
    WaitForStudents(game);
}

void FillStudentForm(Playtest& game, const std::string& name, const std::string& classCode) {
    game.Tap("Add a student");
    game.Fill("Name", name);
    game.Fill("Age", "10");
    game.Fill("Class code", classCode);
    game.Tap("Validate code");
    game.Tap("Boy");
    // Waits for an answer of either kind, not for a valid code.
    game.WaitUntil("the school's word on the code", [&] { return !game.Shows("Validating class code..."); });
}

void CreateStudent(Playtest& game, const std::string& name) {
    FillStudentForm(game, name);
    game.Tap("Create");
    game.WaitForText("Cloud sync successful.");
    WaitForStudents(game);
}

void OpenStudent(Playtest& game, const std::string& name) {
    // Swipes left up to eight times, with a second to settle after each; the tap below fails if
    // the student never came.
    for (int swipe = 0; swipe < 8 && !game.CanTap(name); ++swipe) {
        const Vec2 middle = Screen::Current().Canvas().Centre();
        game.Swipe(middle + Vec2{130, 0}, middle - Vec2{130, 0}, 0.6f);
        game.Run(1);
    }
    game.Tap(name);
    game.WaitForScene("HomePageScene");
}

void OpenMap(Playtest& game) {
    game.Tap("Map");
    game.WaitForScene("MapScene");
    game.Tap("Skip");
}

void OpenLevel(Playtest& game, int number) {
    // OpenMap has already skipped this one, so it may be gone. The Skip after choosing the level
    // must appear.
    if (game.CanTap("Skip")) game.Tap("Skip");
    game.Tap(fmt::format("Level {}", number));
    game.Tap("Skip");
    game.WaitForScene(fmt::format("Level{}", number));
}

}  // namespace salita::ScreenSteps
