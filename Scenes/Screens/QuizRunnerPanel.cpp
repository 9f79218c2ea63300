/*
 * Builds the panel on which a quiz is taken: title and question above, four choices below, and the
 * buttons that lead on at the right. The widgets are stored in a QuizTakingManager, whose methods
 * for next, submit and back are wired here. The choice buttons are handed over without a click
 * handler, and the texts start empty. Some parts share a place, so the manager has to decide which
 * of them are shown.
 */
#include "Screens/QuizRunnerPanel.h"

#include "Classroom/QuizTakingManager.h"
#include "Effects/HopEffect.h"
#include "Kits/Interface/Controls.h"
#include "Kits/Motion.h"

namespace salita {
namespace {

// The answers lie in two rows over the desks, with the buttons that lead on at their right.
constexpr float UpperRow = -184, LowerRow = -296, RowHeight = 100;
// The columns are 500 apart and the choices 488 wide, which leaves a gap of 12, the same as
// between the rows: 112 apart and 100 high.
constexpr float LeftColumn = -372, RightColumn = 128, ChoiceWidth = 488;

// The left edge is at 504 - 112 = 392, and the right column ends at 128 + 244 = 372, so 20 stay
// free between them.
Place BesideChoices(float row) {
    return {.at = {504, row}, .size = {224, RowHeight}};
}

void AddBlackboard(Object& panel, QuizTakingManager& runner) {
    Object& banner = AddPanel(panel, "Banner", {.at = {0, 300}, .size = {900, 96}});
    runner.quizTitleText = AddLabel(banner, "Title", "", Inset(24, 6, 24, 14), {Theme::Heading});
    runner.questionNumberText = AddLabel(panel, "Question number", "", {.at = {0, 204}, .size = {740, 42}},
                                         {Theme::Body, Anchor::Centre, Theme::Sand});
    runner.questionText = AddLabel(panel, "Question", "", {.at = {0, 42}, .size = {756, 276}},
                                   {Theme::Heading, Anchor::Centre, Theme::White});
}

// `button` and `text` are the runner's own fields, filled in through the references.
void AddChoice(Object& panel, const std::string& letter, Vec2 at, Ref<Button>& button, Ref<Label>& text) {
    Object& face = AddBox(panel, "Choice " + letter, {.at = at, .size = {ChoiceWidth, RowHeight}},
                          Theme::ButtonFace(Theme::Cream));
    // The right inset of 56 keeps long answers off the check picture, which reaches 34 + 22 = 56
    // in from the edge.
    text = AddLabel(face, "Text", "", Inset(20, 2, 56, 8), {Theme::Body, Anchor::Left});
    AddImage(face, "Icons/check", {Anchor::Right, {-34, 3}, {44, 44}});
    button = face.Add<Button>();
}

/// The card is on the label's own object, so that the two are shown and hidden together.
Label& AddScoreCard(Object& panel) {
    // Spans -346 to -134 in height, exactly the band of the two choice rows, so card and choices
    // cannot be shown together.
    Object& card = AddBox(panel, "Score", {.at = {0, -240}, .size = {740, 212}}, Theme::Panel);
    for (const float side : {-1.0f, 1.0f}) AddImage(card, "Icons/star", {.at = {side * 300, 4}, .size = {84, 84}});
    // AddLabel would make a separate child object, so the label is added directly and its font and
    // colour are set by hand.
    auto& score = card.Add<Label>();
    score.font = Theme::Title;
    score.color = Theme::Ink;
    return score;
}

// Dude and the confetti share one parent, so a single switch shows or hides both.
Object& AddCelebration(Object& panel) {
    Object& celebration = AddGroup(panel, "Celebration");
    AddImage(celebration, "Portraits/dude", {.at = {-500, -246}}).Owner().Add<HopEffect>();
    AddConfetti(celebration);
    return celebration;
}

}  // namespace

QuizTakingManager& AddQuizRunnerPanel(Object& page, Object& list) {
    Object& panel = AddGroup(page, "Quiz runner");
    panel.SetActive(false);

    // On the page and not on the panel, so that hiding the panel does not switch off its manager.
    auto& runner = page.Add<QuizTakingManager>();
    runner.quizListPanel = list;
    runner.quizTakingPanel = panel;
    // The same colour as the faces made in AddChoice; with another one, a choice would look
    // different once it had been selected and released.
    runner.normalChoiceColor = Theme::Cream;
    runner.selectedChoiceColor = Theme::Gold;

    AddBlackboard(panel, runner);
    AddChoice(panel, "A", {LeftColumn, UpperRow}, runner.choiceAButton, runner.choiceAText);
    AddChoice(panel, "B", {RightColumn, UpperRow}, runner.choiceBButton, runner.choiceBText);
    AddChoice(panel, "C", {LeftColumn, LowerRow}, runner.choiceCButton, runner.choiceCText);
    AddChoice(panel, "D", {RightColumn, LowerRow}, runner.choiceDButton, runner.choiceDText);
    runner.celebration = AddCelebration(panel);
    runner.quizResultText = AddScoreCard(panel);

    // Next and Submit have the same place, so just one of them may be shown at a time.
    runner.nextButton = AddButton(panel, "Next", BesideChoices(LowerRow), {Theme::Green, "next"});
    runner.submitButton = AddButton(panel, "Submit", BesideChoices(LowerRow), {Theme::Green, "check"});
    // Not where Submit was: a double tap would leave before the score is seen.
    runner.backToQuizListButton = AddButton(panel, "Back to Quizzes", BesideChoices(UpperRow), {Theme::Sky, "back"});
    OnClick(*runner.nextButton, runner, &QuizTakingManager::NextQuestion);
    OnClick(*runner.submitButton, runner, &QuizTakingManager::SubmitQuiz);
    OnClick(*runner.backToQuizListButton, runner, &QuizTakingManager::BackToQuizList);
    return runner;
}

}  // namespace salita
