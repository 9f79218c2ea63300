/*
 * Keeps no separate position: the number of recorded answers is also the index of the current
 * question. Checking an answer appends a record and so moves that index on, and the records and
 * the score end up in the result's fields. The type and the ids held here also decide where the
 * questions are read and where the result is kept.
 */
#include "Classroom/QuizAttempt.h"

#include "Classroom/QuizKind.h"
#include "Cloud/Model/Document.h"

namespace salita {

const QuizQuestionData* QuizAttempt::CurrentQuestion() const {
    return answerRecords.size() < questions.size() ? &questions[answerRecords.size()] : nullptr;
}

void QuizAttempt::CheckAnswer(const std::string& selectedAnswer) {
    // Dereferenced without a check, so callers must first make sure that a question is left.
    const QuizQuestionData& question = *CurrentQuestion();
    const bool isCorrect = selectedAnswer == question.correctAnswer;
    if (isCorrect) ++score;
    answerRecords.emplace_back(Fields{
        {"questionId", question.questionId},
        {"questionNumber", question.questionNumber},
        {"questionText", question.questionText},
        {"selectedAnswer", selectedAnswer},
        {"correctAnswer", question.correctAnswer},
        {"isCorrect", isCorrect},
    });
}

std::string QuizAttempt::QuestionsPath() const {
    return CloudPath({"classrooms", classroomId, quizCollection, quizId, "questions"});
}

std::string QuizAttempt::ResultPath() const {
    // Every type other than "chapter" leads to the level quizzes' results.
    const QuizKind& kind = quizType == ChapterQuiz.type ? ChapterQuiz : LevelQuiz;
    return CloudPath({"students", studentId, kind.resultCollection, quizId});
}

Fields QuizAttempt::Result() const {
    return {
        {"quizId", quizId},
        {"quizNumber", quizNumber},
        {"quizTitle", quizTitle},
        {"classroomId", classroomId},
        {"studentId", studentId},
        {"score", score},
        {"totalItems", questions.size()},
        {"answers", answerRecords},
        {"status", "completed"},
        {"takenAt", ServerTimestamp{}},
        {"quizType", quizType},
        {"quizCollection", quizCollection},
    };
}

}  // namespace salita
