#pragma once

#include "Engine/Component.h"

namespace salita {

/// Takes the student from a chapter's end to the home scene, where the quiz page then opens by itself.
class ChapterCompleteQuizButton : public Component {
public:
    std::string studentHomeSceneName;  // the scene that holds the quiz page

    void OpenChapterQuiz();
};

}  // namespace salita
