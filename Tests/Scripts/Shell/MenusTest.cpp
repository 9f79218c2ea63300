/*
 * Drives the pause menu, the help pages and the tutorial by tapping buttons by name, then checks
 * what can be tapped, what is shown and whether time runs. Open builds the scene anew for each
 * test, and the text input in it shows whether a menu covers what lies beneath. Help is reached
 * through the pause menu, so time stays at 0 there.
 */
#include "Kits/Help/Tutorial.h"
#include "Kits/Interface/Controls.h"
#include "Kits/Play/PauseMenu.h"
#include "Kits/SoundPlayers.h"
#include "Shell/TutorialPagination.h"
#include "Support/Playtest.h"

namespace salita {
namespace {

/// A scene with a pause menu, and a text input for the menus to cover.
class Menus : public testing::Test {
protected:
    // The builder keeps its own copy of addMore because a restart runs it again after Open has
    // returned.
    void Open(const std::function<void(Object&)>& addMore = [](Object&) {}) {
        game.Build([this, addMore](Scene& scene) {
            ++timesBuilt;
            AddSoundPlayers(scene);
            Object& hud = AddCanvas(scene, "HUD");
            AddCoverImage(hud, "Screens/title");
            AddTextInput(hud, "Word", "", {.size = {400, 88}});
            AddPauseMenu(scene, hud);
            addMore(hud);
        });
    }

    Playtest game;
    // Goes from 1 to 2 when Restart rebuilds the scene, which tells a real restart from a mere
    // resume.
    int timesBuilt = 0;
};

TEST_F(Menus, PausingStopsTimeAndTypingUntilTheChildResumes) {
    Open();
    game.Fill("Word", "tul");
    game.Tap("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TextInput::Focused(), nullptr);
    EXPECT_FALSE(game.CanTap("Word"));
    game.Screenshot("shell/pause");

    game.Tap("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.CanTap("Word"));
}

TEST_F(Menus, RestartAndHomeLeaveTheGameRunning) {
    // Home needs a scene to lead to, so an empty one is built before the menu's own.
    game.Build([](Scene&) {}, "HomePageScene");
    Open();
    game.Tap("Pause");
    game.Tap("Restart");
    game.Frame();
    EXPECT_EQ(timesBuilt, 2);
    EXPECT_EQ(Time::Scale(), 1);

    game.Tap("Pause");
    game.Tap("Home");
    game.WaitForScene("HomePageScene");
    // Pausing had set the scale to 0, and if it were not put back the home page would start
    // frozen.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Menus, EveryHelpTopicOpensAloneAndLeadsBack) {
    Open();
    game.Tap("Pause");
    game.Tap("How to play");
    EXPECT_FALSE(game.CanTap("Resume"));
    game.Screenshot("shell/help");
    const std::string mainPage = game.VisibleText();

    for (const std::string topic : {"Controls", "Typing", "Dragging", "People", "Creatures", "Words"}) {
        game.Tap(topic);
        EXPECT_FALSE(game.CanTap(topic));
        game.Screenshot("shell/help-" + topic);
        // Tapping the topic has already shown page 1, so counting starts at 2. A topic with a
        // single page skips the loop.
        for (int page = 2; game.CanTap("Next page"); ++page) {
            game.Tap("Next page");
            game.Screenshot("shell/help-" + topic + "-" + std::to_string(page));
        }
        game.Tap("Back to topics");
        EXPECT_EQ(game.VisibleText(), mainPage);
    }

    game.Tap("Close how to play");
    EXPECT_TRUE(game.CanTap("Resume"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Menus, TheTutorialTurnsBothWaysStopsAtItsEndsAndStartsOverWhenShownAgain) {
    Open(AddTutorial);
    Object& tutorial = game.Find("Tutorial");
    auto& pagination = *tutorial.GetInChildren<TutorialPagination>();
    const std::string firstPage = game.VisibleText();
    EXPECT_FALSE(game.CanTap("Word"));

    // Turning back on the first page must do nothing, so three taps still lead from page 1 to page
    // 4.
    pagination.PreviousPage();
    for (int page = 1; page <= 4; ++page) {
        if (page > 1) game.Tap("Next page");
        EXPECT_TRUE(game.CanTap("Close tutorial"));
        game.Screenshot("shell/tutorial-" + std::to_string(page));
    }
    pagination.NextPage();
    EXPECT_TRUE(game.CanTap("Start playing"));
    // The three clicks belong to the three taps. The two direct calls at the ends turned no page
    // and made no sound.
    EXPECT_EQ(std::ranges::count(game.Sounds(), "click"), 3);

    game.Tap("Previous page");
    EXPECT_TRUE(game.Shows("Hilahin ang bagay"));
    game.Tap("Close tutorial");
    EXPECT_TRUE(game.CanTap("Word"));

    Show(&tutorial);
    // It was closed on page 3, so seeing the first page again shows that it started over.
    EXPECT_EQ(game.VisibleText(), firstPage);
}

}  // namespace
}  // namespace salita
