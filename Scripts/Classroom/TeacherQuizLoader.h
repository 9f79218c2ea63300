#pragma once

#include "Classroom/QuizButtonLook.h"
#include "Classroom/QuizDocuments.h"
#include "StudentSystem/MessageScreen.h"

namespace salita {

class Button;
class QuizTakingManager;

/// Reads the quizzes of the selected student's classroom and the student's results, and sets a button for each number.
class TeacherQuizLoader : public MessageScreen {
public:
    Ref<QuizTakingManager> quizTakingManager;

    // The first of each list stands for number 1. A list of labels may be shorter than its buttons, or have gaps.
    std::vector<Ref<Button>> quizButtons;
    std::vector<Ref<Label>> quizButtonLabels;
    std::vector<Ref<Button>> chapterQuizButtons;
    std::vector<Ref<Label>> chapterQuizButtonLabels;

    /// Reads everything anew, as soon as the school is ready. A load that is under way is given up.
    void LoadTeacherQuizzes();

private:
    /// What is known of one kind of quiz.
    struct Shelf {
        const QuizKind& kind;
        std::map<int, QuizListing> listings;
        std::set<int> takenNumbers;

        QuizState StateOf(int number) const;
    };

    /// One chain of reads. It owns their completions, so those of a load that was given up never run.
    struct Load : Referable {
        std::string studentId;
        std::string classroomId;
        Shelf levels{LevelQuiz};
        Shelf chapters{ChapterQuiz};
        std::string outcome = "Quizzes loaded.";
    };

    void OnStart() override { InitializeCloud(); }

    void InitializeCloud();
    void OnStudentRead(const Document& student);
    void LoadQuizzesFromClassroom();
    void LoadChapterQuizzesFromClassroom();
    void CheckTakenQuizzesThenRender();
    void ReadListings(Shelf& shelf, std::function<void(bool success)> then);
    void ReadResults(Shelf& shelf, std::function<void()> then);
    void GiveUp(const std::string& message);

    void SetupDefaultButtons();
    void RenderQuizButtons(const Shelf& shelf);
    void OnQuizButtonClicked(const QuizKind& kind, const std::string& classroomId, int number, const QuizListing& quiz);

    bool cloudReady = false;
    bool cloudCheckFailed = false;
    bool pendingLoadAfterCloudReady = false;
    std::unique_ptr<Load> load;
};

}  // namespace salita
