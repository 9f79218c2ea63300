#pragma once

#include "Classroom/QuizQuestionData.h"
#include "Cloud/Model/Value.h"
#include "Core/Ref.h"

namespace salita {

/// One student's way through one quiz: which quiz it is, its questions, and the answers given so far.
/// The school's replies belong to the attempt that asked for them, and are dropped once it is over.
struct QuizAttempt : Referable {
    std::string studentId;  // empty when nobody is selected
    std::string classroomId;
    std::string quizId;
    int quizNumber = 0;
    std::string quizTitle;
    std::string quizCollection;
    std::string quizType;

    std::vector<QuizQuestionData> questions;
    ValueList answerRecords;
    int score = 0;

    /// The first one without an answer; null before the questions are loaded and after the last is answered.
    const QuizQuestionData* CurrentQuestion() const;
    bool IsOnLastQuestion() const { return answerRecords.size() + 1 == questions.size(); }

    /// Scores and records the answer to the current question, and so moves on.
    void CheckAnswer(const std::string& selectedAnswer);

    std::string QuestionsPath() const;
    std::string ResultPath() const;
    Fields Result() const;
};

}  // namespace salita
