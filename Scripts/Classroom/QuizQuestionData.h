#pragma once

#include <string>

namespace salita {

/// One question of a teacher's quiz.
struct QuizQuestionData {
    std::string questionId;
    int questionNumber = 0;
    std::string questionText;
    std::string choiceA;
    std::string choiceB;
    std::string choiceC;
    std::string choiceD;
    std::string correctAnswer;  // only "A" to "D", in upper case, match a choice
};

}  // namespace salita
