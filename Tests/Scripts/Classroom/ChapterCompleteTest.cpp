/*
 * Plays chapters to their end and reads what the completion screen and its leaderboard show, with
 * the school answering, holding its answer or failing. Finish takes a run from the timer to the
 * completion screen, and the helpers below it read the labels and count the rows. Faults have to
 * be injected before Finish, because completing the chapter is what sends the result. The last
 * test skips Finish to see the screen without a run behind it.
 */
#include "Classroom/ChapterCompleteQuizButton.h"
#include "Classroom/ChapterCompleteUI.h"
#include "Classroom/ChapterLeaderboardRowUI.h"
#include "Classroom/ChapterRunManager.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "Support/ClassroomFixture.h"
#include "Ui/Label.h"

namespace salita {
namespace {

using testing::HasSubstr;

class ChapterComplete : public ClassroomTest {
protected:
    /// Most of it in one frame, since a chapter takes longer than a test should.
    void Finish(int chapter, float seconds) {
        game.Build([=](Scene& scene) { scene.Add("Timer").Add<ChapterRunManager>().chapterNumber = chapter; });
        game.Frame(seconds);
        // Adds half a second to the run. The labels show whole seconds, so Finish(1, 64) ends at
        // about 64.5 and reads 01:04.
        game.Run(0.5f);
        // The run is completed before the screen opens, since the screen takes its times from the
        // manager, which outlives the scene it was built in.
        ChapterRunManager::Instance->CompleteCurrentChapter();
        game.Open("ChapterCompleteScene");
    }

    // Joins both labels, so that one comparison checks the run and the best together.
    static std::string Times() {
        const auto* screen = FindFirst<ChapterCompleteUI>();
        return screen->timeRecordText->text + " best " + screen->personalBestText->text;
    }

    static std::string Entry(int chapter, const std::string& id) {
        return fmt::format("classrooms/rizal/chapterLeaderboards/chapter_{}/entries/{}", chapter, id);
    }

    static std::size_t RowCount() { return FindAll<ChapterLeaderboardRowUI>().size(); }
};

// The device knows 62, the school 63, and the run takes about 64.5. While the answer is held the
// screen can only show 62. Once it arrives, 63 replaces that on the screen and in the preferences,
// though it is the slower time.
TEST_F(ChapterComplete, TheSchoolsBestReplacesTheDevicesEvenWhenItIsHigher) {
    const std::string key = fmt::format("Student_{}_Chapter_1_BestTime", studentId);
    Preferences::Current().SetFloat(key, 62);
    ImportDocuments(game, {{Entry(1, studentId), {{"studentId", studentId}, {"bestTimeSeconds", 63}}}});

    game.School().Inject(Fault::Hold);
    Finish(1, 64);
    EXPECT_EQ(Times(), "01:04 best 01:02");
    game.School().Release();
    game.Run(4);
    EXPECT_EQ(Times(), "01:04 best 01:03");
    EXPECT_EQ(Preferences::Current().GetFloat(key), 63);
    game.Screenshot("classroom/chapter-complete");

    game.Open("ChapterCompleteScene");
    EXPECT_EQ(Times(), "01:04 best 01:03");
    // Two, because each opening of the screen brings in the school's best again.
    EXPECT_EQ(game.log.Count("Completion screen updated with the cloud personal best: 01:03"), 2);
}

TEST_F(ChapterComplete, WithoutTheSchoolTheChapterStillEndsAndTheLeaderboardCanBeTriedAgain) {
    game.log.Allow("Chapter result");
    game.log.Expect("Showing the local personal best. Chapter result failed to save to the cloud.");
    game.log.Expect("Failed to load leaderboard: ");
    game.log.Expect("Leaderboard load failed: ");
    game.School().InjectAlways(Fault::Fail);
    Finish(1, 2);
    game.Tap("Leaderboard");
    game.WaitForText("Failed to load the leaderboard.");
    EXPECT_EQ(Times(), "00:02 best 00:02");
    game.Screenshot("classroom/leaderboard-failed");

    game.School().InjectAlways(Fault::None);
    game.School().Inject(Fault::Hold);
    game.Tap("Refresh");
    // The second tap falls while the first load is still held. The 20 rows counted below show that
    // the two taps do not fill the list twice.
    game.Tap("Refresh");
    EXPECT_TRUE(game.Shows("Loading leaderboard..."));
    game.School().Release();
    game.WaitForText("Hiraya Flores");
    game.Run(0.2f);
    EXPECT_EQ(RowCount(), 20u);

    // The open leaderboard covers the Map button until it is closed.
    EXPECT_FALSE(game.CanTap("Map"));
    game.Tap("Close");
    EXPECT_TRUE(game.CanTap("Map"));
}

TEST_F(ChapterComplete, AStageOfTheLastChapterShowsThatChaptersLeaderboard) {
    // 42 is a stage of chapter 4, so its leaderboard is the one of chapter 4.
    Finish(42, 31);
    game.Tap("Leaderboard");
    game.WaitForText(" (You)");
    EXPECT_GT(game.log.Count("Leaderboard will display Level 4 results."), 0);
}

TEST_F(ChapterComplete, AHundredRowsScrollByTouchAndByWheel) {
    nlohmann::json entries;
    // Pupil 1 has 36.2 seconds, pupil 2 has 37.2 and pupil 3 has 38.2, so the player's run of
    // about 37.5 comes third. With 100 rows at most, that leaves room for pupils 1 to 99, and
    // Pupil 099 is the last row. The tags in the fourth name have to appear as typed rather than
    // style the text.
    for (int pupil = 1; pupil <= 120; ++pupil) {
        const std::string name = pupil == 4 ? "<b>Maria Concepcion</b> Dimaculangan-Villanueva de los Santos"
                                            : fmt::format("Pupil {:03}", pupil);
        entries[Entry(3, std::to_string(pupil))] = {{"studentName", name}, {"bestTimeSeconds", pupil + 35.2}};
    }
    ImportDocuments(game, entries);
    Finish(3, 37);
    game.Tap("Leaderboard");
    game.WaitForText(" (You)");
    EXPECT_EQ(RowCount(), 100u);
    EXPECT_THAT(game.VisibleText(), HasSubstr("<b>Maria Concepcion</b>"));
    game.Screenshot("classroom/leaderboard");

    game.Swipe({640, 100}, {640, 500});
    EXPECT_FALSE(game.Shows("Pupil 001"));
    EXPECT_TRUE(game.Shows("Pupil 009"));
    game.TurnWheel({640, 300}, -200);
    EXPECT_TRUE(game.Shows("Pupil 099"));
    game.Screenshot("classroom/leaderboard-end");

    game.Tap("Refresh");
    // The list stood at its end, so seeing the first pupil again means that a refresh goes back to
    // the top.
    game.WaitForText("Pupil 001");
    EXPECT_EQ(RowCount(), 100u);
}

TEST_F(ChapterComplete, OpenedDirectlyItShowsZerosAndHandsOverOnlyToARealScene) {
    game.log.Expect("No ChapterRunManager was found.");
    game.Open("ChapterCompleteScene");
    EXPECT_EQ(Times(), "00:00 best 00:00");

    game.log.Expect("Student Home Scene Name is empty.");
    game.log.Expect("Scene could not be loaded: Nowhere.");
    // A blank name counts as empty, and "Nowhere" is a name that no scene has. Neither may leave
    // the quiz flag behind, where a later visit to the home scene could find it.
    for (const char* name : {" ", "Nowhere"}) {
        FindFirst<ChapterCompleteQuizButton>()->studentHomeSceneName = name;
        game.Tap("Quiz");
        EXPECT_FALSE(Preferences::Current().HasKey(PreferenceKey::OpenQuizAfterLevel));
    }
}

}  // namespace
}  // namespace salita
