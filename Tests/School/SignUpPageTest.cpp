/*
 * Walks through the sign-up page in a real browser and then signs in from the game's own client
 * with the account made there. The page is served by the school embedded in the game, at an
 * address the client gives out. The form is first sent with mistakes, one at a time, and keeps its
 * other fields between tries.
 */
#include "Embedded/EmbeddedSchool.h"
#include "School/Browser.h"
#include "School/SchoolTest.h"

namespace salita {
namespace {

TEST(SignUpPage, AGuardianMakesAnAccountAndTheGameSignsInWithIt) {
    LogWatch log;
    log.Allow("Refused POST");
    log.Allow("HTTP: ");
    const TemporaryFolder data;
    CloudClient game(OpenEmbeddedSchool(data.Path()));
    const auto address = game.SignUpAddress();
    ASSERT_THAT(address, testing::MatchesRegex("http://127.0.0.1:[0-9]+/website/parent.html"));

    Browser browser(address);
    browser.Type("Your name", "Dina <b>Peña</b>");
    browser.Type("Email", "dina@example.org");
    // Nine characters with the spaces but five without, so the refusal shows that the spaces are
    // not counted.
    browser.Type("Password", " short   ");
    browser.PressEnter();
    browser.WaitForText("The password needs at least 8 characters.");
    EXPECT_EQ(browser.Evaluate("document.activeElement.type"), "password");

    browser.Type("Password", " mangga at bagoong ");
    browser.Type("Email", "ana@example.org");
    browser.PressEnter();
    browser.WaitForText("This email address already has an account.");
    browser.SaveScreenshot(SCREENS "/sign-up-page.png");
    EXPECT_EQ(browser.Evaluate("document.documentElement.scrollWidth"), 360);

    browser.Type("Email", " dina@example.org ");
    browser.PressEnter();
    browser.WaitForText("log in as dina@example.org");
    browser.SaveScreenshot(SCREENS "/sign-up-page-done.png");

    // The password was typed with spaces around it and works here without them.
    game.SignIn("dina@example.org", "mangga at bagoong", NoOwner, {});
    Settle(game);
    Document user;
    game.Get(CloudPath({"users", game.CurrentUser().value().uid}), NoOwner, [&](const auto& got) { user = got.value; });
    Settle(game);
    EXPECT_EQ(user.Text("role"), "parent");
    EXPECT_EQ(user.Text("fullName"), "Dina <b>Peña</b>");

    const Visitor otherProgram(ConnectToSchool(address.substr(0, address.find("/website"))));
    // Other programs can reach the page at this address, but not the sign-in.
    EXPECT_EQ(otherProgram.Try(SignInRequest{"dina@example.org", "mangga at bagoong"}), NotFound);
}

}  // namespace
}  // namespace salita
