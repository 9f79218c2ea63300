#include "Admin/Admin.h"
#include "Embedded/EmbeddedSchool.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ClassroomFixture.h"
#include "Support/ScreenSteps.h"

namespace salita {
namespace {

TEST(TeachersGuide, AChildJoinsTheExampleClassAndTakesItsQuiz) {
    Playtest game;
    Import(*OpenEmbeddedStore(game.Folder()), ImportFile::Load(EXAMPLE_CLASS));

    ScreenSteps::OpenLogin(game);
    ScreenSteps::SignIn(game);
    ScreenSteps::FillStudentForm(game, "Jun Cruz", "MB7QXP42");
    EXPECT_TRUE(game.Shows("Valid code for Mabini - Nora Santos."));
    game.Tap("Create");
    game.WaitForScene("ManageStudentAccountScene");
    game.WaitForText("Jun Cruz");
    ScreenSteps::OpenStudent(game, "Jun Cruz");

    StudentAccountDatabase::MarkLevelComplete(1);
    game.Tap("Quizzes");
    game.Tap("Quiz 1");
    AnswerQuiz(game, "BA");
    game.WaitForText("Score: 1 / 2\nResult saved.");
}

}  // namespace
}  // namespace salita
