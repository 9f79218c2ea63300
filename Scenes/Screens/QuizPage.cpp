/*
 * Builds the quiz page, closed at first: a shelf of level quizzes, a shelf of chapter quizzes, a
 * status line and the panel on which a quiz is taken. The shelves fill the loader's lists of
 * buttons and labels; the loader also gets the quiz taking manager and is itself handed to the
 * page manager. Quiz buttons start disabled with just a click sound, and opening a quiz is left to
 * the managers.
 */
#include "Screens/QuizPage.h"

#include <fmt/core.h>

#include "Classroom/QuizPageUIManager.h"
#include "Classroom/QuizTakingManager.h"
#include "Classroom/TeacherQuizLoader.h"
#include "Effects/PulseEffect.h"
#include "Kits/Interface/Page.h"
#include "Screens/QuizRunnerPanel.h"
#include "Shell/AudioManager.h"

namespace salita {
namespace {

// Makes one picture for each quiz state in the same spot, all switched off, and pairs it with a
// face colour in the look table. Two active at once would lie on top of each other.
void AddStatePictures(Object& button) {
    // The return type has to be spelled out: a plain lambda would drop the reference and return
    // the object by value.
    const auto picture = [&](std::string_view icon) -> Object& {
        Object& image = AddImage(button, icon, {Anchor::Left, {44, 2}, {56, 56}}).Owner();
        image.SetActive(false);
        return image;
    };
    Object& blank = picture("Icons/quiz");
    blank.Add<CanvasGroup>().alpha = 0.25f;
    Object& invitation = picture("Icons/note");
    invitation.Add<PulseEffect>();

    button.Add<QuizButtonLook>().looks = {
        {QuizState::NotCreated, {blank, Theme::Sand}},
        {QuizState::Locked, {picture("Icons/lock"), Theme::Sand}},
        {QuizState::Open, {invitation, Theme::Green}},
        {QuizState::Taken, {picture("Icons/star"), Theme::Sky}},
    };
}

struct ShelfLook {
    std::string heading;
    std::string icon;
    // The middle of the shelf, which is 500 wide. At -194 and 330 the shelves span -444 to 56 and
    // 80 to 580, a gap of 24.
    float x = 0;
};

// Buttons and labels are appended in step and in number order, so index 0 in both lists belongs to
// quiz 1.
void AddShelf(Object& list, const QuizKind& kind, const ShelfLook& look, std::vector<Ref<Button>>& buttons,
              std::vector<Ref<Label>>& labels) {
    Object& panel = AddPanel(list, look.heading, {.at = {look.x, 52}, .size = {500, 572}});
    AddImage(panel, look.icon, {Anchor::TopLeft, {64, -48}, {60, 60}});
    AddLabel(panel, "Heading", look.heading, {Anchor::Top, {40, -48}, {370, 60}}, {Theme::Heading, Anchor::Left});

    Object& rows = AddListWithBar(panel, look.heading + " list", Inset(20, 92, 14, 24)).content->Owner();
    for (int number = 1; number <= kind.highestNumber; ++number) {
        const std::string name = fmt::format("{} {}", kind.name, number);
        // The width of 0 is made up by the full horizontal stretch, so the row follows the width
        // of the list.
        Object& face = AddBox(rows, name, {.size = {0, 104}, .stretch = {1, 0}}, Theme::ButtonFace(Theme::Sand));
        AddStatePictures(face);
        labels.emplace_back(AddLabel(face, "Caption", name, Inset(84, 5, 10, 10), {Theme::Body, Anchor::Left}));

        auto& button = face.Add<Button>();
        button.interactable = false;
        button.onClick.Add(button, AudioManager::PlayClick);
        buttons.emplace_back(button);
    }
}

Label& AddStatusLine(Object& list) {
    Object& bubble = AddBox(list, "Status", {.at = {68, -296}, .size = {1024, 84}}, Theme::Pill);
    AddImage(list, "Portraits/dude", {.at = {-540, -262}, .size = {168, 168}});
    return AddLabel(bubble, "Message", "", Inset(36, 8, 36, 8));
}

}  // namespace

QuizPageUIManager& AddQuizPage(Object& canvas, Object& homePanel) {
    Object& page = AddGroup(canvas, "QuizPagePanel");
    // Keeps touches on the open page from reaching what lies behind it.
    page.Get<Widget>()->blocksTouches = true;
    page.SetActive(false);
    AddCoverImage(page, "Screens/classroom");

    Object& list = AddGroup(page, "Quiz list");
    auto& loader = page.Add<TeacherQuizLoader>();
    AddShelf(list, LevelQuiz, {"Level quizzes", "Icons/book", -194}, loader.quizButtons, loader.quizButtonLabels);
    AddShelf(list, ChapterQuiz, {"Chapter quizzes", "Icons/trophy", 330}, loader.chapterQuizButtons,
             loader.chapterQuizButtonLabels);
    loader.messageText = AddStatusLine(list);
    loader.quizTakingManager = AddQuizRunnerPanel(page, list);

    // The manager sits on the canvas and not on the page, because the page is switched off at
    // first and the manager must not be switched off with it.
    auto& manager = canvas.Add<QuizPageUIManager>();
    manager.studentHomePanel = homePanel;
    manager.quizPagePanel = page;
    manager.teacherQuizLoader = loader;
    OnClick(AddBackButton(page, "Back to home", "home"), manager, &QuizPageUIManager::BackToHome);
    return manager;
}

}  // namespace salita
