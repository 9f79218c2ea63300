#pragma once

#include <array>

#include "Classroom/QuizAttempt.h"
#include "Engine/Component.h"

namespace salita {

class Button;
class Label;
struct Document;

/// Takes the selected student through one quiz, once: a question at a time, then the score, which goes to the school.
class QuizTakingManager : public Component {
public:
    Ref<Object> quizListPanel;
    Ref<Object> quizTakingPanel;

    Ref<Label> quizTitleText;
    Ref<Label> questionNumberText;
    Ref<Label> questionText;
    Ref<Button> choiceAButton, choiceBButton, choiceCButton, choiceDButton;  // a picture under one is its tick
    Ref<Label> choiceAText, choiceBText, choiceCText, choiceDText;
    Ref<Button> nextButton;
    Ref<Button> submitButton;
    Ref<Label> quizResultText;
    Ref<Button> backToQuizListButton;  // the first label under it is its caption
    Ref<Object> celebration;           // shown with the score of a quiz just taken

    Color normalChoiceColor{1, 1, 1, 1};
    Color selectedChoiceColor{0, 1, 0, 1};
    std::string mapSceneName = "MapScene";

    /// Starts over, whatever was on the screen. A quiz that the student has taken shows its saved score instead.
    void StartQuiz(std::string classroomId, std::string quizId, int quizNumber, std::string quizTitle,
                   std::string quizCollection, std::string quizType);

    /// Each needs a chosen answer. Next acts on every question but the last, submit on the last alone.
    void NextQuestion();
    void SubmitQuiz();

    void BackToQuizList();

private:
    struct Choice {
        std::string letter;
        Button* button;
        Label* label;
        std::string QuizQuestionData::*text;
    };

    std::array<Choice, 4> Choices() const;

    void CheckIfQuizAlreadyTaken();
    void ShowSavedResult(const Document& result);
    void LoadQuestions();
    void ShowQuestion();
    void SelectAnswer(const std::string& answer);
    void MarkChoice(const std::string& answer);
    bool TakeSelectedAnswer();
    void ShowResult();
    void SaveQuizResultToCloud();

    void HideAnswerButtons() const;
    void ShowOutcome(std::string text) const;
    void ShowDeadEnd(std::string reason) const;

    std::unique_ptr<QuizAttempt> attempt = std::make_unique<QuizAttempt>();
    std::string selectedAnswer;
};

}  // namespace salita
