/*
 * Plays the quiz pages through taps and visible text, then compares the documents that reach the
 * school. Each test opens the list, takes or views a quiz and goes back, with faults injected into
 * chosen requests on the way. Opening a quiz first checks for an earlier result, then reads the
 * questions, and submitting saves the result; the fault numbers in the tests count along that
 * order. An injected fault must therefore be set just before the tap that starts the requests.
 */
#include "Classroom/QuizTakingManager.h"
#include "Kits/Theme.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ClassroomFixture.h"
#include "Ui/Label.h"

namespace salita {
namespace {

using nlohmann::json;

// Scores below follow from this key: "BBBBB" matches it in the fourth place alone and gives 1 / 5.
constexpr std::string_view RightAnswers = "DCDBA";  // to the demo class's first quiz

class QuizPage : public ClassroomTest {
protected:
    // With level 1 complete, quiz 1 and chapter quiz 1 are open while number 2 of both stays
    // locked.
    QuizPage() { StudentAccountDatabase::MarkLevelComplete(1); }

    void OpenList() {
        game.Tap("Quizzes");
        game.WaitForText("Quizzes loaded.");
    }

    // The documents come back keyed by their full path. Level quiz results are the default;
    // chapter quizzes have a collection of their own.
    json Results(const std::string& collection = "quizResults") const {
        return ExportedDocuments(game, "students/" + studentId + "/" + collection);
    }
};

TEST_F(QuizPage, AFinishedChapterOpensItsOwnQuizzesAndAResultCanBeViewedEvenWhenLocked) {
    // The result has to be in the school before the list is opened. Quiz 3 lies beyond the
    // finished level, so its stored result is what makes it viewable.
    ImportDocuments(game, {{"students/" + studentId + "/quizResults/quiz-3",
                            {{"quizNumber", 3}, {"score", 2}, {"totalItems", 5}}}});
    OpenList();
    // The newline before "Quiz 2" matters: without it the text would also be found inside "Chapter
    // Quiz 2\nLocked", and a missing level quiz would go unnoticed.
    for (const char* label : {"Quiz 1\nWords of the Town", "\nQuiz 2\nLocked", "Quiz 3\nView Result",
                              "Chapter Quiz 1\nThe Manananggal and the Sirena", "Chapter Quiz 2\nLocked"})
        EXPECT_TRUE(game.Shows(label)) << label;
    EXPECT_FALSE(game.CanTap("Quiz 2"));
    game.Screenshot("classroom/quiz-list");

    game.Tap("Quiz 3");
    game.WaitForText("Your Score: 2 / 5");
    game.Screenshot("classroom/quiz-taken");
    game.Tap("Back to Quizzes");
    game.TurnWheel({440, 400}, -100);
    EXPECT_TRUE(game.Shows("Quiz 20\nNot Created Yet"));
    game.Screenshot("classroom/quiz-list-end");
}

TEST_F(QuizPage, EachQuestionIsAnsweredOnceAndTheResultReachesTheTeacher) {
    OpenList();
    game.Tap("Quiz 1");
    // Next without a choice leaves a warning and stays on question 1.
    game.log.Expect("Please select an answer first.");
    game.Tap("Next");
    EXPECT_TRUE(game.Shows("Question 1 of 5"));
    game.Tap("Choice A");
    game.Tap("Choice D");
    game.Screenshot("classroom/quiz-question");
    // These letters answer questions 1 to 4, which leaves A for the fifth. D, A, B, B, A against
    // D, C, D, B, A agrees in places 1, 4 and 5, hence the 3 / 5 below.
    AnswerQuiz(game, "DABB");

    // The direct calls reach the manager even where no button would. Moving on from the last
    // question, submitting twice and moving on after submitting must leave five answers and one
    // score.
    auto& runner = *FindFirst<QuizTakingManager>();
    game.Tap("Choice A");
    runner.NextQuestion();
    game.Tap("Submit");
    runner.SubmitQuiz();
    runner.NextQuestion();
    game.WaitForText("Score: 3 / 5\nResult saved.");
    game.Run(3);
    game.Screenshot("classroom/quiz-result");

    json result = Results().at("students/" + studentId + "/quizResults/quiz-1");
    // The time differs on each run, so its form is checked here and the field is erased before the
    // comparison.
    EXPECT_TRUE(result["takenAt"].contains("$timestamp"));
    EXPECT_EQ(result["answers"].size(), 5u);
    EXPECT_EQ(result["answers"][1], json::parse(R"({"questionId": "q2", "questionNumber": 2, "selectedAnswer": "A",
        "questionText": "What does \"pakpak\" mean in English?", "correctAnswer": "C", "isCorrect": false})"));
    result.erase("takenAt");
    result.erase("answers");
    // Comparing the whole object also catches a field too many. The outer parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(result, (json{{"quizId", "quiz-1"},
                            {"quizNumber", 1},
                            {"quizTitle", "Words of the Town"},
                            {"classroomId", "rizal"},
                            {"studentId", studentId},
                            {"score", 3},
                            {"totalItems", 5},
                            {"status", "completed"},
                            {"quizType", "level"},
                            {"quizCollection", "quizzes"}}));
}

TEST_F(QuizPage, AChapterQuizKeepsItsOwnResultAndIgnoresTheReportOfAnEarlierSave) {
    OpenList();
    game.Tap("Chapter Quiz 1");
    // The loop below answers until Submit appears, so it works for any number of questions, but it
    // must not start before the first one is shown.
    game.WaitForText("Question 1 of");
    while (!game.CanTap("Submit")) AnswerQuiz(game, "A");
    // Holds back the save that the last answer triggers, so that it is still pending when another
    // quiz is opened.
    game.School().Inject(Fault::Hold);
    AnswerQuiz(game, "A");
    game.Tap("Back to Quizzes");
    game.Tap("Quiz 1");
    EXPECT_TRUE(game.Shows("Checking quiz status..."));
    EXPECT_FALSE(game.CanTap("Choice A"));
    // The release lets the old save finish while Quiz 1 is on screen. Its report must not put
    // "saved" into the result text of a quiz that has just begun.
    game.School().Release();
    game.WaitForText("Question 1 of 5");
    EXPECT_THAT(FindFirst<QuizTakingManager>()->quizResultText->text, testing::Not(testing::HasSubstr("saved")));

    // The held save still arrived, in the chapter collection, and nothing leaked into the level
    // results.
    EXPECT_EQ(Results("chapterQuizResults").front()["quizType"], "chapter");
    EXPECT_TRUE(Results().empty());
}

TEST_F(QuizPage, AFailedCheckIsNoWayToRetakeAQuiz) {
    OpenList();
    game.Tap("Quiz 1");
    AnswerQuiz(game, "BBBBB");
    game.WaitForText("Score: 1 / 5\nResult saved.");
    // Kept to prove that the later attempt changes nothing, not even the time.
    const json first = Results();

    game.log.Expect("Reading the quiz result failed");
    game.log.Expect("Could not check previous quiz result. Loading quiz normally.");
    game.log.Expect("Saving the quiz result failed");
    game.Tap("Back to Quizzes");
    // With the check failing, the quiz opens as if it had not been taken, and five right answers
    // score 5 / 5. The save then fails too, so the stored 1 / 5 stands.
    game.School().Inject(Fault::Fail);
    game.Tap("Quiz 1");
    AnswerQuiz(game, RightAnswers);
    game.WaitForText("Score: 5 / 5\nResult save failed.");
    EXPECT_EQ(Results(), first);
}

TEST_F(QuizPage, WhicheverReadOfTheListFailsThePageSaysSoAndCanBeOpenedAgain) {
    // Row n is what the page shows when its nth request fails: the student, the level quizzes,
    // then the chapter quizzes. Losing the chapter quizzes still leaves the level quizzes usable,
    // and a fault set on the fourth or fifth request does not disturb the list.
    const std::pair<const char*, bool> outcomes[] = {
        {"Failed to load student data.", false},
        {"Failed to load level quizzes.", false},
        {"Level quizzes loaded, but failed to load chapter quizzes.", true},
        {"Quizzes loaded.", true},
        {"Quizzes loaded.", true},
    };
    // One pattern covers the differently worded failures of all rounds.
    game.log.Expect(" failed: ");
    for (int request = 0; const auto& [message, listsLevelQuizzes] : outcomes) {
        SCOPED_TRACE(++request);
        game.Open("HomePageScene");
        game.School().Inject(Fault::Fail, request);
        game.Tap("Quizzes");
        game.Run(0.5f);
        EXPECT_TRUE(game.Shows(message));
        EXPECT_EQ(game.CanTap("Quiz 1"), listsLevelQuizzes);
        if (request == 1) game.Screenshot("classroom/quiz-list-offline");

        game.Tap("Back to home");
        // Opening the page again must load both lists, so a failed read leaves nothing behind that
        // blocks the next one.
        OpenList();
        EXPECT_TRUE(game.CanTap("Chapter Quiz 1"));
    }
}

TEST_F(QuizPage, AQuizThatFailsToLoadOrToSaveLeadsBackToTheList) {
    // A quiz document without any questions beneath it.
    ImportDocuments(game, {{"classrooms/rizal/chapterQuizzes/empty", {{"quizNumber", 1}}}});
    game.log.Expect("Reading the quiz questions failed");
    game.log.Expect("Saving the quiz result failed");
    OpenList();

    game.Tap("Chapter Quiz 1");
    game.WaitForText("No questions found for this quiz.");
    game.Tap("Back to Quizzes");

    // The second request reads the questions. Nothing in this test releases it, so the page has to
    // give up waiting by itself.
    game.School().Inject(Fault::Hold, 2);
    game.Tap("Quiz 1");
    game.WaitForText("Failed to load quiz questions.");
    game.Screenshot("classroom/quiz-failed");
    game.Tap("Back to Quizzes");

    // The check and the questions pass, and the third request, the save, fails.
    game.School().Inject(Fault::Fail, 3);
    game.Tap("Quiz 1");
    AnswerQuiz(game, RightAnswers);
    game.WaitForText("Result save failed.");
    game.Tap("Back to Quizzes");
    game.Tap("Quiz 1");
    // As no result was stored, the quiz starts afresh instead of showing a score.
    game.WaitForText("Question 1 of 5");
}

TEST_F(QuizPage, AStudentWhomTheSchoolCannotPlaceIsToldWhy) {
    const std::string student = "students/" + studentId;
    // The exported record is changed and imported again, so its other fields stay as they were.
    json record = ExportedDocuments(game, student)[student];
    // A number where text belongs is treated like a missing field, which the third case expects.
    // The first two cases stop earlier, at the student's id.
    record["classroomId"] = 5;
    ImportDocuments(game, {{student, record}});

    const std::array<std::string, 3> cases[] = {
        {"", "No selected student found.", "SelectedStudentCloudId is empty."},
        {"gone", "record was not found", "Student document does not exist: gone"},
        {studentId, "No classroom found for this student.", "Student has no classroomId field."},
    };
    for (const auto& [id, message, warning] : cases) {
        game.log.Expect(warning);
        // The id is replaced while the home page is showing, so that the next opening of the
        // quizzes meets it.
        Preferences::Current().SetString(PreferenceKey::SelectedStudentCloudId, id);
        game.Tap("Quizzes");
        game.WaitForText(message);
        game.Tap("Back to home");
    }
}

TEST_F(QuizPage, WhateverATeacherTypedIsShownAsPlainText) {
    std::string story;
    while (story.size() < 500) story += "Naglakad si Dude papunta sa ilog at may nakita siyang tulay. ";
    const std::string quiz = "classrooms/rizal/quizzes/z-odd";
    const std::string choice = "He builds a long bridge of bamboo and walks across the river";
    // The quiz gives its number as the text "1", which the demo class's quiz-1 also has. The later
    // document wins, and "z-odd" sorts after "quiz-1", so Quiz 1 opens this one.
    ImportDocuments(game,
                    {
                        {quiz, {{"quizNumber", "1"}, {"quizTitle", "<b>Bilang</b> {0} & <size=90>%s"}}},
                        {quiz + "/questions/a",
                         {{"questionNumber", 3}, {"questionText", 42}, {"choices", {1, 2}}, {"correctAnswer", "b"}}},
                        {quiz + "/questions/b",
                         {{"questionNumber", 1},
                          {"questionText", story},
                          {"correctAnswer", "B"},
                          {"choices", {{"A", 7}, {"B", 2.5}, {"C", choice}, {"D", nullptr}}}}},
                    });
    OpenList();
    game.Tap("Quiz 1");
    // Question b comes first because its number is 1 and a's is 3; the document names do not
    // decide.
    game.WaitForText(story);
    EXPECT_TRUE(game.Shows("<b>Bilang</b> {0} & <size=90>%s"));
    // Numbers become text and null becomes an empty choice.
    EXPECT_TRUE(game.Shows("A. 7\nB. 2.5\nC. " + choice + "\nD. \n"));
    // A story of over 500 characters may shrink the font, but not below the theme's small size.
    EXPECT_GE(FindFirst<QuizTakingManager>()->questionText->Layout().font.size, Theme::Small.size);
    game.Screenshot("classroom/quiz-long-question");

    AnswerQuiz(game, "B");
    // Choices given as a list instead of by letter show up empty, yet the question can still be
    // answered.
    EXPECT_TRUE(game.Shows("42\nA. \nB. \n"));
    AnswerQuiz(game, "B");
    // Both answers are B, but the second question's key is a lower-case "b", which does not match.
    game.WaitForText("Score: 1 / 2");
}

TEST_F(QuizPage, AskedToReturnToTheMapTheBackButtonContinuesThere) {
    // This flag turns the way back into "Continue", which leads to the map. It is good for one
    // use: the key must be gone on arrival, or later quizzes would leave for the map too.
    Preferences::Current().SetInt(PreferenceKey::QuizReturnToMapAfterSubmit, 1);
    OpenList();
    game.Tap("Quiz 1");
    AnswerQuiz(game, RightAnswers);
    game.Tap("Continue");
    game.WaitForScene("MapScene");
    EXPECT_FALSE(Preferences::Current().HasKey(PreferenceKey::QuizReturnToMapAfterSubmit));
}

}  // namespace
}  // namespace salita
