/*
 * Plays from the login to the end of the fifth level as one new student, then checks what that
 * left behind: the saved profile, the exported leaderboard entries, the lore cards and the
 * quizzes. The parts build on each other, so the order of the steps matters. A hook after each
 * frame meanwhile collects pictures that the scene's packs lack.
 */
#include "Playthroughs/Level1Steps.h"
#include "Playthroughs/Level2Steps.h"
#include "Playthroughs/Level3Steps.h"
#include "Playthroughs/MountainSteps.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ClassroomFixture.h"
#include "Support/ScreenSteps.h"
#include "Support/WebPacks.h"

namespace salita {
namespace {

using namespace ScreenSteps;

TEST_F(Playthrough, WholeGame) {
    const std::string name = "Bayani Santos";
    game.Restart();
    // Every picture of the whole game, as it is played, comes with the packs that its scene waits for in a browser.
    PackWatch packWatch;
    game.afterFrame = [&] { packWatch.AfterFrame(game.GetEngine(), ActiveSceneName()); };
    OpenLogin(game);
    SignIn(game);
    CreateStudent(game, name);
    OpenStudent(game, name);
    OpenMap(game);

    // The number goes up as OpenLevel is called, so the trace above it still names the level being
    // played.
    for (int number = 1; const auto play : {PlayLevel1, PlayLevel2, PlayLevel3, PlayLevel4, PlayLevel5}) {
        SCOPED_TRACE(fmt::format("Level {}", number));
        OpenLevel(game, number++);
        play(game);
        game.Tap("Leaderboard");
        game.WaitForText(name + " (You)");
        game.Tap("Close");
        game.Tap("Map");
        game.WaitForScene("MapScene");
    }
    if (game.CanTap("Skip")) game.Tap("Skip");
    game.Screenshot("whole-game/map");

    EXPECT_THAT(packWatch.Missing(), testing::IsEmpty());

    const StudentProfile student = StudentAccountDatabase::LoadActiveStudent().value();
    EXPECT_EQ(student.progress.completedLevels, (std::vector{1, 2, 3, 4}));
    // Rewards are compared in any order, but each must be there exactly once.
    EXPECT_THAT(student.progress.rewardedLevels, testing::UnorderedElementsAre(1, 1001, 1002, 1003, 1004, 2101, 2102,
                                                                               2203, 3, 3002, 3003, 4003, 4004, 5003));
    for (int chapter = 1; chapter <= 4; ++chapter) {
        const auto entry =
            fmt::format("classrooms/rizal/chapterLeaderboards/chapter_{}/entries/{}", chapter, student.studentId);
        // A missing entry makes at() throw, so the absence of a chapter's entry fails the test as
        // surely as a time of zero does.
        EXPECT_GT(ExportedDocuments(game, entry).at(entry).at("bestTimeSeconds"), 0);
    }

    game.Tap("Home");
    game.Tap("Lore cards");
    game.Tap("Manananggal");
    game.Tap("Kapre");
    EXPECT_TRUE(game.CanTap("Flip card"));
    game.Screenshot("whole-game/library");
    game.Tap("Close library");

    game.Tap("Quizzes");
    game.WaitForText("Tales of the Mountain");
    for (int number = 1; number <= 4; ++number) {
        EXPECT_TRUE(game.CanTap(fmt::format("Quiz {}", number))) << number;
        EXPECT_TRUE(game.CanTap(fmt::format("Chapter Quiz {}", number))) << number;
    }
    game.Screenshot("whole-game/quizzes");
}

}  // namespace
}  // namespace salita
