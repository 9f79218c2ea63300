/*
 * Follows one child from joining the example class to a saved quiz result, in a single long run.
 * Each stage needs the one before it: the class must be imported before its code can be checked,
 * and finishing level 1 leads to the screen with the leaderboard and the quiz. At the end the
 * exported documents are read to see what a teacher would get.
 */
#include "Admin/Admin.h"
#include "Embedded/EmbeddedSchool.h"
#include "Playthroughs/Level1Steps.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ClassroomFixture.h"
#include "Support/ScreenSteps.h"

namespace salita {
namespace {

TEST(TeachersGuide, AChildJoinsTheExampleClassPlaysAChapterAndTakesItsQuiz) {
    Player game;
    // Fills the store with the example class before the game signs in; the join code typed below
    // belongs to it.
    Import(*OpenEmbeddedStore(game.Folder()), ImportFile::Load(EXAMPLE_CLASS));

    ScreenSteps::OpenLogin(game);
    ScreenSteps::SignIn(game);
    ScreenSteps::FillStudentForm(game, "Jun Cruz", "MB7QXP42");
    EXPECT_TRUE(game.Shows("Valid code for Mabini - Nora Santos."));
    game.Tap("Create");
    game.WaitForScene("ManageStudentAccountScene");
    game.WaitForText("Jun Cruz");
    ScreenSteps::OpenStudent(game, "Jun Cruz");
    ScreenSteps::OpenMap(game);
    ScreenSteps::OpenLevel(game, 1);
    PlayLevel1(game);
    game.WaitForScene("ChapterCompleteScene");
    game.Tap("Leaderboard");
    game.WaitForText("Jun Cruz (You)");
    game.Screenshot("classroom/leaderboard-one-row");
    game.Tap("Close");

    game.Tap("Quiz");
    game.WaitForText("Quiz 1\nAcross the River");
    game.Tap("Quiz 1");
    // Of B and A the first is right, giving 1 / 2. The export must agree: the answer at index 1 is
    // marked wrong.
    AnswerQuiz(game, "BA");
    game.WaitForText("Score: 1 / 2\nResult saved.");

    // What the page's commands read out of the export.
    const auto results = ExportedDocuments(game, "students");
    const std::string student = "students/" + StudentAccountDatabase::GetActiveStudentId();
    EXPECT_EQ(results.at(student).at("studentName"), "Jun Cruz");
    const auto& result = results.at(student + "/quizResults/river");
    EXPECT_EQ(result.at("classroomId"), "mabini");
    EXPECT_EQ(result.at("quizTitle"), "Across the River");
    EXPECT_EQ(result.at("score"), 1);
    EXPECT_EQ(result.at("totalItems"), 2);
    EXPECT_EQ(result.at("answers").at(1).at("questionText"), "What does \"pakpak\" mean?");
    EXPECT_EQ(result.at("answers").at(1).at("isCorrect"), false);

    // One chapter finished by one child makes exactly one entry. Its time depends on the run, so
    // it need only be above zero.
    const auto entries = ExportedDocuments(game, "classrooms/mabini/chapterLeaderboards");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->at("chapterNumber"), 1);
    EXPECT_EQ(entries.begin()->at("studentName"), "Jun Cruz");
    EXPECT_GT(entries.begin()->at("bestTimeSeconds"), 0);
}

}  // namespace
}  // namespace salita
