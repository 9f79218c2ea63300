/*
 * Builds the leaderboard's window and the rows of its list. The leaderboard component gets the
 * window's parts and a function that builds one row, so no rows are made here. Refresh and Close
 * call back into the component, and opening is left to whoever receives the returned reference.
 */
#include "Screens/LeaderboardPanel.h"

#include "Classroom/ChapterLeaderboardRowUI.h"
#include "Classroom/ChapterLeaderboardUI.h"
#include "Kits/Interface/Controls.h"

namespace salita {
namespace {

void BuildRow(Object& object) {
    auto& widget = object.Add<Widget>();
    // Fixes only the height; the width comes from the parent through the stretch.
    widget.size = {0, 70};
    widget.stretch = {1, 0};
    AddBox(object, "Card", Whole, {Theme::White, Theme::Ink, 3, 20});

    auto& row = object.Add<ChapterLeaderboardRowUI>();
    row.currentStudentMarker = AddBox(object, "Own row", Whole, {Theme::Gold, Theme::Ink, 4, 20});
    AddImage(*row.currentStudentMarker, "Icons/star", {Anchor::Right, {-214, 1}, {48, 48}});

    const Place rank{Anchor::Left, {52, 0}, {72, 60}};
    row.rankText = AddLabel(object, "Rank", "", rank, {Theme::Caption});
    // The medals share the place of the rank number and are kept in order, so index 0 holds the
    // first medal.
    for (const char* medal : {"Icons/medal-1", "Icons/medal-2", "Icons/medal-3"})
        row.medals.emplace_back(AddImage(object, medal, rank).Owner());
    // Stops 246 short of the right edge, clear of the star, which reaches to 238, and of the time,
    // which reaches to 180.
    row.studentNameText = AddLabel(object, "Name", "", Inset(104, 5, 246, 5), {Theme::Body, Anchor::Left});
    row.timeText = AddLabel(object, "Time", "", {Anchor::Right, {-102, 0}, {156, 60}}, {Theme::Caption, Anchor::Right});
}

}  // namespace

ChapterLeaderboardUI& AddLeaderboardPanel(Object& canvas) {
    const auto [root, panel] = AddModal(canvas, "Leaderboard panel", {920, 672});
    AddImage(panel, "Icons/trophy", {Anchor::TopLeft, {76, -66}, {80, 80}});
    AddLabel(panel, "Title", "Fastest in your class", {Anchor::Top, {-50, -66}, {560, 70}},
             {Theme::Title, Anchor::Left});
    Button& refresh = AddRoundButton(panel, "Refresh", "restart", {Anchor::TopRight, {-176, -68}}, Theme::Sky);
    Button& close = AddRoundButton(panel, "Close", "close", {Anchor::TopRight, {-72, -68}}, Theme::Sand);
    ScrollView& list = AddListWithBar(panel, "Ranking", Inset(32, 130, 20, 28));

    Label& status = AddLabel(panel, "Status", "", {.at = {0, -150}, .size = {760, 100}}, {Theme::Heading});
    // As a child of the status label, the portrait shows and hides with it.
    AddImage(status.Owner(), "Portraits/dude", {Anchor::Top, {0, 110}});

    // Sits on the canvas, not in the window, so it stays active while the window is hidden.
    auto& leaderboard = canvas.Add<ChapterLeaderboardUI>();
    leaderboard.leaderboardPanel = root;
    leaderboard.leaderboardScrollView = list;
    leaderboard.contentRoot = list.content->Owner();
    leaderboard.rowTemplate = {"Leaderboard row", BuildRow};
    leaderboard.statusText = status;
    OnClick(refresh, leaderboard, &ChapterLeaderboardUI::RefreshLeaderboard);
    OnClick(close, leaderboard, &ChapterLeaderboardUI::CloseLeaderboard);
    return leaderboard;
}

}  // namespace salita
