/*
 * Runs an attempt at a quiz from the check for an earlier result to the saving of a new one.
 * StartQuiz replaces the attempt, and the cloud replies carry it on: a stored result ends it with
 * the old score, otherwise the questions are loaded and shown one by one. Next and submit both
 * record the answer through TakeSelectedAnswer, and the number of answers recorded decides which
 * of them may act. The reads are owned by the attempt, so a reply meant for a replaced one does
 * not reach the new quiz's screen.
 */
#include "Classroom/QuizTakingManager.h"

#include "Classroom/QuizDocuments.h"
#include "Cloud/CloudClient.h"
#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Shell/AudioManager.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "Ui/Box.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/Label.h"

namespace salita {
namespace {

// Decides both the caption of the back button and where it leads, so the flag must stay set until
// BackToQuizList has read it.
bool ReturnsToMap() {
    return Preferences::Current().GetInt(PreferenceKey::QuizReturnToMapAfterSubmit) == 1;
}

}  // namespace

// Ties each letter to its button, its label and its field in a question, so that the loops need no
// case per letter. The letter is also what gets compared with correctAnswer.
std::array<QuizTakingManager::Choice, 4> QuizTakingManager::Choices() const {
    return {{
        {"A", choiceAButton, choiceAText, &QuizQuestionData::choiceA},
        {"B", choiceBButton, choiceBText, &QuizQuestionData::choiceB},
        {"C", choiceCButton, choiceCText, &QuizQuestionData::choiceC},
        {"D", choiceDButton, choiceDText, &QuizQuestionData::choiceD},
    }};
}

void QuizTakingManager::StartQuiz(std::string classroomId, std::string quizId, int quizNumber, std::string quizTitle,
                                  std::string quizCollection, std::string quizType) {
    // A fresh attempt has no answers and a score of 0, and destroying the old one drops the
    // replies it was waiting for.
    attempt = std::make_unique<QuizAttempt>();
    attempt->studentId = Preferences::Current().GetString(PreferenceKey::SelectedStudentCloudId);
    attempt->classroomId = std::move(classroomId);
    attempt->quizId = std::move(quizId);
    attempt->quizNumber = quizNumber;
    attempt->quizTitle = std::move(quizTitle);
    attempt->quizCollection = std::move(quizCollection);
    attempt->quizType = std::move(quizType);

    Hide(quizListPanel);
    Show(quizTakingPanel);
    SetText(quizTitleText, attempt->quizTitle);
    SetText(questionNumberText, "");
    HideAnswerButtons();
    Hide(quizResultText);
    Hide(backToQuizListButton);
    Hide(celebration);
    CheckIfQuizAlreadyTaken();
}

void QuizTakingManager::CheckIfQuizAlreadyTaken() {
    // Without a student there is no result to look up. The quiz can still be taken, but its score
    // is not saved.
    if (attempt->studentId.empty()) {
        Log::Warning("Cannot check quiz result. SelectedStudentCloudId is missing.");
        return LoadQuestions();
    }
    SetText(questionText, "Checking quiz status...");
    CloudClient::Current().Get(attempt->ResultPath(), attempt.get(), [this](const CloudResult<Document>& result) {
        if (!result.Ok()) {
            Log::Error("Reading the quiz result failed: {}", result.message);
            Log::Warning("Could not check previous quiz result. Loading quiz normally.");
        }
        if (result.value.Exists()) return ShowSavedResult(result.value);
        LoadQuestions();
    });
}

// The answer buttons stay hidden, as StartQuiz left them. The score comes from the stored
// document, since the new attempt has none.
void QuizTakingManager::ShowSavedResult(const Document& result) {
    SetText(questionNumberText, "Quiz Completed");
    SetText(questionText, "You already took this quiz. Retake is not allowed.");
    ShowOutcome(fmt::format("Your Score: {} / {}", result.Int("score"), result.Int("totalItems")));
    Log::Info("Quiz already taken. Showing saved result only.");
}

void QuizTakingManager::LoadQuestions() {
    SetText(questionText, "Loading questions...");
    CloudClient::Current().Find(Query(attempt->QuestionsPath()), attempt.get(), [this](const auto& documents) {
        if (!documents.Ok()) {
            Log::Error("Reading the quiz questions failed: {}", documents.message);
            return ShowDeadEnd("Failed to load quiz questions.");
        }
        attempt->questions = QuizDocuments::ReadQuestions(documents.value);
        // An empty list has to stop here, because ShowQuestion dereferences the current question.
        if (attempt->questions.empty()) return ShowDeadEnd("No questions found for this quiz.");
        ShowQuestion();
    });
}

// Needs a current question. With 2 of 5 answered it shows "Question 3 of 5" and the next button;
// with 4 answered, submit takes that button's place.
void QuizTakingManager::ShowQuestion() {
    const QuizQuestionData& question = *attempt->CurrentQuestion();
    SetText(questionNumberText,
            fmt::format("Question {} of {}", attempt->answerRecords.size() + 1, attempt->questions.size()));
    SetText(questionText, question.questionText);
    for (const Choice& choice : Choices()) {
        SetText(choice.label, fmt::format("{}. {}", choice.letter, question.*choice.text));
        Show(choice.button);
        if (!choice.button) continue;
        // This runs for every question, so the previous handler goes first; otherwise handlers
        // would pile up and one tap would select several times.
        choice.button->onClick.Remove(*this);
        choice.button->onClick.Add(*this, [this, letter = choice.letter] { SelectAnswer(letter); });
    }
    // Forgets the choice made for the previous question, which would otherwise count as an answer
    // to this one.
    MarkChoice("");
    SetShown(nextButton, !attempt->IsOnLastQuestion());
    SetShown(submitButton, attempt->IsOnLastQuestion());
}

void QuizTakingManager::SelectAnswer(const std::string& answer) {
    AudioManager::PlayClick();
    MarkChoice(answer);
    Log::Info("Selected answer: {}", answer);
}

// Keeps the stored answer and the marks on the buttons in step. An empty answer matches no letter
// and so clears all four.
void QuizTakingManager::MarkChoice(const std::string& answer) {
    selectedAnswer = answer;
    for (const Choice& choice : Choices()) {
        if (!choice.button) continue;
        const bool isSelected = choice.letter == answer;
        SetShown(choice.button->GetInChildren<Image>(Search::Everything), isSelected);
        if (auto* face = choice.button->Get<Box>())
            face->style.fill = isSelected ? selectedChoiceColor : normalChoiceColor;
    }
}

void QuizTakingManager::NextQuestion() {
    // IsOnLastQuestion is also false before the questions arrive and after the last answer, so the
    // null check is what keeps CheckAnswer from running without a question. TakeSelectedAnswer
    // comes last because it changes the count that the other two depend on.
    if (attempt->CurrentQuestion() && !attempt->IsOnLastQuestion() && TakeSelectedAnswer()) ShowQuestion();
}

void QuizTakingManager::SubmitQuiz() {
    // Once the last of 5 answers is recorded, the test compares 6 with 5, so a second tap neither
    // scores nor saves again.
    if (attempt->IsOnLastQuestion() && TakeSelectedAnswer()) ShowResult();
}

bool QuizTakingManager::TakeSelectedAnswer() {
    if (selectedAnswer.empty()) {
        Log::Warning("Please select an answer first.");
        return false;
    }
    attempt->CheckAnswer(selectedAnswer);
    return true;
}

void QuizTakingManager::ShowResult() {
    const std::string score = fmt::format("Score: {} / {}", attempt->score, attempt->questions.size());
    HideAnswerButtons();
    ShowOutcome(score);
    if (backToQuizListButton)
        SetText(backToQuizListButton->GetInChildren<Label>(), ReturnsToMap() ? "Continue" : "Back to Quizzes");
    Show(celebration);
    AudioManager::PlaySuccess();
    Log::Info("Quiz completed. {}", score);
    // Comes after the score is on the label, because the reply to the save appends its line to
    // that text.
    SaveQuizResultToCloud();
}

/// The school refuses to write over a result, so a check that failed is no way to a second try.
void QuizTakingManager::SaveQuizResultToCloud() {
    if (attempt->studentId.empty()) return Log::Warning("Cannot save quiz result. SelectedStudentCloudId is missing.");
    if (attempt->quizId.empty()) return Log::Warning("Cannot save quiz result. currentQuizId is missing.");

    // The outcome is logged even when the student has moved on, but shown only with its own score.
    const auto onSaved = [asker = Ref<QuizAttempt>(*attempt), label = quizResultText](const CloudStatus& status) {
        if (asker && label) label->text += status.Ok() ? "\nResult saved." : "\nResult save failed.";
        if (!status.Ok()) return Log::Error("Saving the quiz result failed: {}", status.message);
        Log::Info("Quiz result saved to the school.");
    };
    // Without an owner the reply still arrives after the attempt has been replaced. The handler
    // therefore captures no this, and checks both of its references before it touches the label.
    CloudClient::Current().Merge(attempt->ResultPath(), attempt->Result(), NoOwner, onSaved);
}

void QuizTakingManager::BackToQuizList() {
    if (ReturnsToMap()) {
        // Deleted before leaving, so that the way back to the map is taken once. If the map cannot
        // be loaded, the quiz list is shown instead.
        Preferences::Current().DeleteKey(PreferenceKey::QuizReturnToMapAfterSubmit);
        Preferences::Current().Save();
        if (CanLoadScene(mapSceneName)) return LoadScene(mapSceneName);
        Log::Warning("MapScene could not be loaded. Returning to quiz list instead.");
    }
    Hide(quizTakingPanel);
    Show(quizListPanel);
}

void QuizTakingManager::HideAnswerButtons() const {
    for (const Choice& choice : Choices()) Hide(choice.button);
    Hide(nextButton);
    Hide(submitButton);
}

void QuizTakingManager::ShowOutcome(std::string text) const {
    SetText(quizResultText, std::move(text));
    Show(quizResultText);
    Show(backToQuizListButton);
}

// For a quiz that cannot go on: StartQuiz hid the back button, and without it the student would
// have no way out of the panel.
void QuizTakingManager::ShowDeadEnd(std::string reason) const {
    SetText(questionText, std::move(reason));
    Show(backToQuizListButton);
}

}  // namespace salita
