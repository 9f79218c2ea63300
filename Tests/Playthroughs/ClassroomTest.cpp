/*
 * Plays one pupil's path from login through level 1 to the leaderboard and a quiz, and checks the
 * screens and the documents the game stores against each other. The steps form one chain: the time
 * played feeds the personal best and the rank, and the quiz taken once is what the later refusal
 * and result rely on.
 */
#include "Support/ClassroomFixture.h"

#include "Classroom/TimeFormat.h"
#include "Playthroughs/Level1Steps.h"
#include "Support/Playthrough.h"
#include "Support/ScreenSteps.h"

namespace salita {
namespace {

TEST_F(Playthrough, Classroom) {
    ScreenSteps::OpenLogin(game);
    ScreenSteps::SignIn(game);
    ScreenSteps::OpenStudent(game, "Maya Cruz");
    ScreenSteps::OpenMap(game);
    ScreenSteps::OpenLevel(game, 1);
    // Real time is read once the level is open and again when the chapter ends; the recorded best
    // may differ by a second.
    const double start = Time::RealNow();
    PlayLevel1(game);
    game.WaitForScene("ChapterCompleteScene");
    const double played = Time::RealNow() - start;

    game.Run(4);
    const std::string entry = "classrooms/rizal/chapterLeaderboards/chapter_1/entries/student-maya";
    const float best = ExportedDocuments(game, entry).at(entry).at("bestTimeSeconds");
    EXPECT_NEAR(best, played, 1);
    // The run just played is the best one, so both lines show the same time.
    EXPECT_TRUE(game.Shows(fmt::format("Your time\n{0}\nPersonal best\n{0}", FormatTime(best))));
    game.Screenshot("classroom/after-level-1");

    game.Tap("Leaderboard");
    game.WaitForText("Maya Cruz (You)\n" + FormatTime(best));
    EXPECT_TRUE(game.Shows("Hiraya Flores\n04:31"));
    game.Screenshot("classroom/own-rank");
    game.Tap("Close");

    game.Tap("Quiz");
    game.WaitForText("Quiz 1\nWords of the Town");
    game.Tap("Quiz 1");
    // One letter for each of five questions; one is wrong, so 4 / 5 shows real marking.
    AnswerQuiz(game, "DCDBB");
    game.WaitForText("Score: 4 / 5\nResult saved.");

    game.Tap("Back to Quizzes");
    game.Tap("Quiz 1");
    game.WaitForText("You already took this quiz. Retake is not allowed.");
    EXPECT_TRUE(game.Shows("Your Score: 4 / 5"));
    EXPECT_FALSE(game.CanTap("Choice A"));
    game.Tap("Back to Quizzes");

    game.Tap("Back to home");
    game.Tap("Quizzes");
    game.WaitForText("Quiz 1\nView Result");
    game.Tap("Back to home");
    ScreenSteps::OpenMap(game);
    game.Tap("Home");
    game.WaitForScene("HomePageScene");
    game.Run(0.5f);
    EXPECT_TRUE(game.CanTap("Quizzes")) << "the quiz page opens by itself only once";

    const std::string result = "students/student-maya/quizResults/quiz-1";
    EXPECT_EQ(ExportedDocuments(game, result).at(result).at("score"), 4);
}

}  // namespace
}  // namespace salita
