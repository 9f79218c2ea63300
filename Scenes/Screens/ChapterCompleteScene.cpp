/*
 * Builds the page a child sees after a finished stage or chapter: a hopping crowd, a result panel
 * and a row of three buttons. The stage that the run timer last recorded decides between two
 * versions, a trophy for a whole chapter or a note on the way to the summit. The time labels start
 * empty and are handed to the result component, while the buttons are tied to the leaderboard, the
 * quiz opener and the map.
 */
#include "Screens/ChapterCompleteScene.h"

#include "Classroom/ChapterCompleteQuizButton.h"
#include "Classroom/ChapterCompleteUI.h"
#include "Classroom/ChapterLeaderboardUI.h"
#include "Classroom/ChapterRunManager.h"
#include "Effects/HopEffect.h"
#include "Effects/PulseEffect.h"
#include "Engine/Random.h"
#include "Kits/Interface/Page.h"
#include "Kits/Motion.h"
#include "Kits/SoundPlayers.h"
#include "Screens/LeaderboardPanel.h"
#include "StudentSystem/Chapters.h"

namespace salita {
namespace {

/// Somebody on the plaza who faces its middle and jumps for joy.
void AddCheering(Object& canvas, std::string_view picture, Vec2 feet, float scale, float hopHeight) {
    // The last argument depends on the side of the page: true for feet at x 470, false at x -478.
    auto& hop = AddFigure(canvas, picture, feet, scale, feet.x > 0).Add<HopEffect>();
    hop.height = hopHeight;
    // A random pace for each figure keeps the crowd from hopping in step.
    hop.hopsPerSecond = Random::Range(1.1f, 1.6f);
}

void AddCrowd(Object& canvas) {
    AddCheering(canvas, "sibling-1", {-586, -296}, 1.3f, 22);
    AddCheering(canvas, "dude-jump", {-478, -336}, 1.8f, 56);
    AddCheering(canvas, "lolo-1", {570, -296}, 1.3f, 4);
    AddCheering(canvas, "linda-1", {470, -330}, 1.5f, 10);
}

// Returns the empty time label rather than the card, since that is the part to be filled in later.
// At x -146 and 146 the two cards, each 272 wide, leave a gap of 20 between them.
Label& AddTime(Object& panel, const std::string& caption, std::string_view icon, float x) {
    Object& card = AddBox(panel, caption, {Anchor::Bottom, {x, 96}, {272, 132}}, Theme::Card);
    AddLabel(card, "Caption", caption, {Anchor::Top, {0, -30}, {250, 40}});
    AddImage(card, icon, {Anchor::BottomLeft, {50, 48}, {60, 60}});
    return AddLabel(card, "Time", "", Inset(86, 52, 14, 14), {Theme::Title});
}

// Without a timer the answer is false, and the page falls back on the whole-chapter version.
bool HasFinishedTheCave() {
    const ChapterRunManager* timer = ChapterRunManager::Instance;
    return timer && timer->LastCompletedChapter() == LastChapterFirstStage;
}

/// The cave is the first of the last chapter's two stages: the child sees that it counted, and where the chapter goes
/// on, where the trophy of a whole chapter would stand.
void AddWayOn(Object& canvas) {
    Object& note = AddBox(canvas, "Way on", {.at = {0, 238}, .size = {700, 132}}, Theme::Pill);
    AddImage(note, "Icons/map", {Anchor::Left, {74, 0}, {72, 72}});
    AddLabel(note, "Text", "Chapter 4 goes on at the summit.\nPlay Level 5 from the map.", Inset(130, 14, 40, 14),
             {Theme::Body});
}

void AddResult(Object& canvas) {
    const bool isFirstStage = HasFinishedTheCave();
    if (isFirstStage) {
        AddWayOn(canvas);
    } else {
        auto& glow = AddImage(canvas, "Screens/trophy", {.at = {0, 228}}).Owner().Add<PulseEffect>();
        glow.pulseSpeed = 3;
        glow.pulseAmount = 0.04f;
    }

    Object& panel = AddPanel(canvas, "Result", {.at = {0, -56}, .size = {620, 288}});
    Object& ribbon = AddImage(panel, "Screens/ribbon", {Anchor::Top, {0, -4}, {710, 125}}).Owner();
    AddLabel(ribbon, "Praise", "Ang galing mo!", {.at = {0, 12}, .size = {440, 64}},
             {Theme::Title, Anchor::Centre, Theme::White});
    AddLabel(panel, "Title", isFirstStage ? "Cave complete" : "Chapter complete", {Anchor::Top, {0, -84}, {420, 50}},
             {Theme::Heading});

    auto& result = panel.Add<ChapterCompleteUI>();
    result.timeRecordText = AddTime(panel, "Your time", "Icons/clock", -146);
    result.personalBestText = AddTime(panel, "Personal best", "Icons/star", 146);
}

}  // namespace

void BuildChapterCompleteScene(Scene& scene) {
    Object& canvas = AddPage(scene, "Screens/fiesta");
    AddSoundLoop(scene, "title-tune");
    AddCrowd(canvas);
    AddConfetti(canvas);
    AddResult(canvas);

    // Widths and centres belong together: 310 at -240, 224 at 43 and 224 at 283 fill the row from
    // -395 to 395 with gaps of 16. To widen one button, move the others too.
    const auto inRow = [](float x, float width) { return Place{.at = {x, -286}, .size = {width, 100}}; };
    Button& ranks = AddButton(canvas, "Leaderboard", inRow(-240, 310), {Theme::Sky, "trophy"});
    Button& quiz = AddButton(canvas, "Quiz", inRow(43, 224), {Theme::Gold, "quiz"});
    Button& map = AddButton(canvas, "Map", inRow(283, 224), {Theme::Green, "map"});

    auto& leaderboard = AddLeaderboardPanel(canvas);
    auto& toQuiz = quiz.Owner().Add<ChapterCompleteQuizButton>();
    toQuiz.studentHomeSceneName = "HomePageScene";
    OnClick(ranks, leaderboard, &ChapterLeaderboardUI::OpenLeaderboard);
    OnClick(quiz, toQuiz, &ChapterCompleteQuizButton::OpenChapterQuiz);
    OnClick(map, [] { LoadScene("MapScene"); });
}

}  // namespace salita
