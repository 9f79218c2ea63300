#pragma once

namespace salita {

class Object;
class QuizPageUIManager;

/// The classroom with the list of the teacher's quizzes, closed at first. While open it takes `homePanel`'s place.
QuizPageUIManager& AddQuizPage(Object& canvas, Object& homePanel);

}  // namespace salita
