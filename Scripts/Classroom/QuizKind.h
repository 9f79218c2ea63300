#pragma once

#include <string_view>

namespace salita {

/// All that tells level quizzes from chapter quizzes.
struct QuizKind {
    std::string_view type;              // as a result names it
    std::string_view collection;        // under a classroom
    std::string_view resultCollection;  // under a student
    std::string_view name;              // on a button, before the number
    std::string_view untitled;
    int highestNumber = 0;
};

inline constexpr QuizKind LevelQuiz{"level", "quizzes", "quizResults", "Quiz", "Untitled Quiz", 20};
inline constexpr QuizKind ChapterQuiz{"chapter",      "chapterQuizzes",        "chapterQuizResults",
                                      "Chapter Quiz", "Untitled Chapter Quiz", 4};

}  // namespace salita
