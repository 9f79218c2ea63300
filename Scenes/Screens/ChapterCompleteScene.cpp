#include "Screens/ChapterCompleteScene.h"

#include "Audio/AudioSource.h"
#include "Classroom/ChapterCompleteQuizButton.h"
#include "Classroom/ChapterCompleteUI.h"
#include "Classroom/ChapterLeaderboardUI.h"
#include "Effects/HopEffect.h"
#include "Effects/PulseEffect.h"
#include "Kits/Classroom.h"
#include "Kits/SoundPlayers.h"
#include "Screens/LeaderboardPanel.h"

namespace salita {
namespace {

void AddBand(Scene& scene) {
    auto& tune = scene.Add("Fiesta tune").Add<AudioSource>();
    tune.clip = Sound("title-tune");
    tune.loop = true;
    tune.playOnCreate = true;
}

void AddCheering(Object& figure, float height, float hopsPerSecond) {
    auto& hop = figure.Add<HopEffect>();
    hop.height = height;
    hop.hopsPerSecond = hopsPerSecond;
}

void AddCrowd(Object& canvas) {
    constexpr float Ground = -300;
    AddCheering(AddFigure(canvas, "linda-1", {-555, Ground}, 1.6f), 8, 1.1f);
    AddCheering(AddFigure(canvas, "dude-jump", {-410, Ground + 70}, 1.9f), 46, 1.3f);
    AddCheering(AddFigure(canvas, "fely-1", {420, Ground + 70}, 1.5f, true), 12, 1.5f);
    AddCheering(AddFigure(canvas, "lolo-1", {555, Ground}, 1.6f, true), 5, 0.9f);
}

Label& AddTime(Object& panel, const std::string& caption, std::string_view icon, float x) {
    Object& card = AddBox(panel, caption, {Anchor::Bottom, {x, 96}, {272, 132}}, Theme::Card);
    AddLabel(card, "Caption", caption, {Anchor::Top, {0, -30}, {250, 40}});
    AddImage(card, icon, {Anchor::BottomLeft, {50, 48}, {60, 60}});
    return AddLabel(card, "Time", "", Inset(86, 52, 14, 14), {Theme::Title});
}

void AddResult(Object& canvas) {
    auto& glow = AddImage(canvas, "Screens/trophy", {.at = {0, 228}}).Owner().Add<PulseEffect>();
    glow.pulseSpeed = 3;
    glow.pulseAmount = 0.04f;

    Object& panel = AddPanel(canvas, "Result", {.at = {0, -56}, .size = {620, 288}});
    Object& ribbon = AddImage(panel, "Screens/ribbon", {Anchor::Top, {0, 0}}).Owner();
    AddLabel(ribbon, "Praise", "Ang galing mo!", {.at = {0, 12}, .size = {440, 64}},
             {Theme::Title, Anchor::Centre, Theme::White});
    AddLabel(panel, "Title", "Chapter complete", {Anchor::Top, {0, -84}, {420, 50}}, {Theme::Heading});

    auto& result = panel.Add<ChapterCompleteUI>();
    result.timeRecordText = AddTime(panel, "Your time", "Icons/clock", -146);
    result.personalBestText = AddTime(panel, "Personal best", "Icons/star", 146);
}

}  // namespace

void BuildChapterCompleteScene(Scene& scene) {
    AddSoundPlayers(scene);
    AddBand(scene);

    Object& canvas = AddCanvas(scene, "Fiesta");
    AddCoverImage(canvas, "Screens/fiesta");
    AddCrowd(canvas);
    AddConfetti(canvas);
    AddResult(canvas);

    const auto inRow = [](float x, float width) { return Place{.at = {x, -286}, .size = {width, 100}}; };
    Button& ranks = AddButton(canvas, "Leaderboard", inRow(-240, 310), {Theme::Sky, "trophy"});
    Button& quiz = AddButton(canvas, "Quiz", inRow(43, 224), {Theme::Gold, "quiz"});
    Button& map = AddButton(canvas, "Map", inRow(283, 224), {Theme::Green, "map"});

    auto& leaderboard = AddLeaderboardPanel(canvas);
    auto& toQuiz = quiz.Owner().Add<ChapterCompleteQuizButton>();
    toQuiz.studentHomeSceneName = "HomePageScene";
    OnClick(ranks, [&leaderboard] { leaderboard.OpenLeaderboard(); });
    OnClick(quiz, [&toQuiz] { toQuiz.OpenChapterQuiz(); });
    OnClick(map, [] { LoadScene("MapScene"); });
}

}  // namespace salita
