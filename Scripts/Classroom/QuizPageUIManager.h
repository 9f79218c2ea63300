#pragma once

#include "Engine/Component.h"

namespace salita {

class TeacherQuizLoader;

/// Switches the home scene between the student's panel and the quiz page, which opens by itself after a chapter.
class QuizPageUIManager : public Component {
public:
    Ref<Object> studentHomePanel;
    Ref<Object> quizPagePanel;
    Ref<TeacherQuizLoader> teacherQuizLoader;  // when not set: the one on this object, or else the scene's first

    /// Reloads the list every time.
    void OpenQuizPage();
    void BackToHome();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace salita
