#pragma once

namespace salita {

class Object;
class QuizTakingManager;

/// A quiz as it is taken: the question on the classroom's blackboard, the choices below it. It takes `list`'s place.
QuizTakingManager& AddQuizRunnerPanel(Object& page, Object& list);

}  // namespace salita
