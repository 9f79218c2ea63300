/*
 * Fills a shelf of level quizzes and one of chapter quizzes from the cloud and renders each onto
 * its buttons. The cloud check must succeed first; a load requested before that is remembered and
 * run afterwards. A load reads the student, then the two lists of quizzes, then the two lists of
 * results, each step started by the reply to the one before, and renders after the last. Its data
 * sits in one Load object, which also owns the reads, so a new load replaces the old one together
 * with its pending replies.
 */
#include "Classroom/TeacherQuizLoader.h"

#include "Classroom/QuizTakingManager.h"
#include "Cloud/CloudClient.h"
#include "Core/Log.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Ui/Button.h"

namespace salita {
namespace {

std::string_view SecondLine(QuizState state, const QuizListing& quiz) {
    if (state == QuizState::NotCreated) return "Not Created Yet";
    if (state == QuizState::Locked) return "Locked";
    if (state == QuizState::Taken) return "View Result";
    return quiz.title;
}

}  // namespace

/// Quiz n of either kind opens with chapter n; the level quizzes beyond the last chapter open with the last.
QuizState TeacherQuizLoader::Shelf::StateOf(int number) const {
    // The order matters: a taken quiz counts as taken before its level is looked at, so its result
    // can be viewed whether or not the level is completed.
    if (!listings.contains(number)) return QuizState::NotCreated;
    if (takenNumbers.contains(number)) return QuizState::Taken;
    return StudentAccountDatabase::HasCompletedLevel(number) ? QuizState::Open : QuizState::Locked;
}

void TeacherQuizLoader::InitializeCloud() {
    ShowMessage("Preparing quiz page...");
    // Reset for each try, so that a load requested while this check is running waits for it
    // instead of starting another.
    cloudCheckFailed = false;
    CloudClient::Current().CheckDependencies(this, [this](const CloudStatus& status) {
        cloudReady = status.Ok();
        cloudCheckFailed = !cloudReady;
        if (cloudCheckFailed) {
            ShowMessage("The school cannot be reached. Go back and try again later.");
            return Log::Error("The cloud client is not ready: {}", status.Name());
        }
        SetupDefaultButtons();
        // Reads and clears the request in one step. However many loads were asked for while
        // waiting, one is run.
        if (std::exchange(pendingLoadAfterCloudReady, false)) LoadTeacherQuizzes();
    });
}

void TeacherQuizLoader::LoadTeacherQuizzes() {
    if (!cloudReady) {
        // Set before the check is started again, because the reply to that check is what looks at
        // it.
        pendingLoadAfterCloudReady = true;
        if (cloudCheckFailed) return InitializeCloud();
        return ShowMessage("Still connecting to the school. The quizzes will load in a moment.");
    }

    load = std::make_unique<Load>();
    load->studentId = Preferences::Current().GetString(PreferenceKey::SelectedStudentCloudId);
    Log::Info("SelectedStudentCloudId: {}", load->studentId);
    if (load->studentId.empty()) {
        Log::Warning("SelectedStudentCloudId is empty.");
        return GiveUp("No selected student found.");
    }

    ShowMessage("Loading student classroom...");
    CloudClient::Current().Get(CloudPath({"students", load->studentId}), load.get(), [this](const auto& student) {
        if (student.Ok()) return OnStudentRead(student.value);
        Log::Error("Reading the student failed: {}", student.message);
        GiveUp("Failed to load student data.");
    });
}

void TeacherQuizLoader::OnStudentRead(const Document& student) {
    // A read can succeed and still find no document, so this is told apart from a failed read.
    if (!student.Exists()) {
        Log::Warning("Student document does not exist: {}", load->studentId);
        return GiveUp("This student's record was not found at the school.");
    }
    load->classroomId = student.Text("classroomId");
    Log::Info("Loaded classroomId from student document: {}", load->classroomId);
    if (!load->classroomId.empty()) return LoadQuizzesFromClassroom();
    Log::Warning("Student has no classroomId field.");
    GiveUp("No classroom found for this student.");
}

void TeacherQuizLoader::LoadQuizzesFromClassroom() {
    ShowMessage("Loading quizzes...");
    Log::Info("Loading quizzes from classroom: {}", load->classroomId);
    // The level quizzes are required: without them the load ends here. A failure of the chapter
    // quizzes only changes the closing message.
    ReadListings(load->levels, [this](bool success) {
        if (!success) return GiveUp("Failed to load level quizzes.");
        LoadChapterQuizzesFromClassroom();
    });
}

void TeacherQuizLoader::LoadChapterQuizzesFromClassroom() {
    ReadListings(load->chapters, [this](bool success) {
        // Noted rather than shown, since the results are still to be read; it appears once the
        // buttons are rendered.
        if (!success) load->outcome = "Level quizzes loaded, but failed to load chapter quizzes.";
        CheckTakenQuizzesThenRender();
    });
}

// Nothing is rendered until both replies are in, so that a taken quiz does not appear as open for
// a moment.
void TeacherQuizLoader::CheckTakenQuizzesThenRender() {
    ReadResults(load->levels, [this] {
        ReadResults(load->chapters, [this] {
            RenderQuizButtons(load->levels);
            RenderQuizButtons(load->chapters);
            ShowMessage(load->outcome);
        });
    });
}

void TeacherQuizLoader::ReadListings(Shelf& shelf, std::function<void(bool success)> then) {
    const Query quizzes(CloudPath({"classrooms", load->classroomId, shelf.kind.collection}));
    // The shelf may be captured by reference because it is part of the load that owns this read:
    // once the load is gone, so is the reply.
    CloudClient::Current().Find(quizzes, load.get(), [&shelf, then = std::move(then)](const auto& documents) {
        if (!documents.Ok()) Log::Error("Reading the {} quizzes failed: {}", shelf.kind.type, documents.message);
        shelf.listings = QuizDocuments::ReadListings(shelf.kind, documents.value);
        then(documents.Ok());
    });
}

/// A read that fails counts as no results: the runner checks again before it shows a question.
void TeacherQuizLoader::ReadResults(Shelf& shelf, std::function<void()> then) {
    const Query results(CloudPath({"students", load->studentId, shelf.kind.resultCollection}));
    CloudClient::Current().Find(results, load.get(), [&shelf, then = std::move(then)](const auto& documents) {
        shelf.takenNumbers = QuizDocuments::ReadTakenNumbers(documents.value);
        then();
    });
}

// Resetting the buttons matters as much as the message: quizzes rendered by an earlier load would
// otherwise stay clickable.
void TeacherQuizLoader::GiveUp(const std::string& message) {
    ShowMessage(message);
    SetupDefaultButtons();
}

// A shelf made from a kind alone has no listings, so every button turns to NotCreated and loses
// its click handler.
void TeacherQuizLoader::SetupDefaultButtons() {
    RenderQuizButtons({LevelQuiz});
    RenderQuizButtons({ChapterQuiz});
}

void TeacherQuizLoader::RenderQuizButtons(const Shelf& shelf) {
    const QuizKind& kind = shelf.kind;
    // The kinds are told apart by address, so a shelf must refer to the constant itself; a copy of
    // ChapterQuiz would end up on the level buttons.
    const auto& buttons = &kind == &ChapterQuiz ? chapterQuizButtons : quizButtons;
    const auto& labels = &kind == &ChapterQuiz ? chapterQuizButtonLabels : quizButtonLabels;

    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const QuizState state = shelf.StateOf(number);
        // StateOf gives NotCreated exactly when the number has no listing, so at() cannot throw
        // here.
        const QuizListing quiz = state == QuizState::NotCreated ? QuizListing{} : shelf.listings.at(number);
        if (index < labels.size())
            SetText(labels[index], fmt::format("{} {}\n{}", kind.name, number, SecondLine(state, quiz)));

        Button* button = buttons[index];
        if (!button) continue;
        if (const auto* look = button->Get<QuizButtonLook>()) look->ShowState(state);
        button->interactable = state == QuizState::Open || state == QuizState::Taken;
        // Done before the button can be skipped, so that one which is no longer open does not keep
        // the handler of an earlier render.
        button->onClick.Remove(*this);
        if (!button->interactable) continue;
        // The classroom and the quiz are copied, since the load may have been replaced by the time
        // of the tap. Reading load here is possible even though default buttons are rendered
        // before any load exists, because those have no listings and never get this far.
        button->onClick.Add(*this, [this, &kind, classroomId = load->classroomId, number, quiz] {
            OnQuizButtonClicked(kind, classroomId, number, quiz);
        });
    }
}

void TeacherQuizLoader::OnQuizButtonClicked(const QuizKind& kind, const std::string& classroomId, int number,
                                            const QuizListing& quiz) {
    Log::Info("Clicked {} {} | ID: {} | Title: {}", kind.name, number, quiz.id, quiz.title);
    ShowMessage(fmt::format("Selected {} {}: {}", kind.name, number, quiz.title));
    if (!quizTakingManager) return Log::Warning("QuizTakingManager is not assigned in TeacherQuizLoader.");
    // Open and taken quizzes both come this way; StartQuiz itself looks for a saved result and
    // shows it in place of the questions.
    quizTakingManager->StartQuiz(classroomId, quiz.id, number, quiz.title, std::string(kind.collection),
                                 std::string(kind.type));
}

}  // namespace salita
