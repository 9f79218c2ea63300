/*
 * Checks how the chapter timer counts, and how it settles a run's best time between the device and
 * the school. The fixture starts chapter 1 before each test, and Finish then plays a whole run in
 * one long frame. A completed run stores its time on the device at once, while the school's report
 * may come much later. Most cases therefore change the student, the chapter or the best time while
 * a report is still out.
 */
#include "Classroom/ChapterRunManager.h"
#include "Classroom/ChapterStarter.h"
#include "Storage/Preferences.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ClassroomFixture.h"

namespace salita {
namespace {

// Time passes in whole frames, so a measured time can be slightly off the one asked for.
constexpr float AFewFrames = 0.1f;

class ChapterTimer : public ClassroomTest {
protected:
    ChapterTimer() { OpenSceneWithTimer(1); }

    // Looked up on each call, so that no test holds a reference across a change of scene or a
    // restart.
    static ChapterRunManager& Timer() { return *ChapterRunManager::Instance; }

    // With starts false a chapter that is already running goes on untouched. With starts true the
    // given chapter begins at zero.
    void OpenSceneWithTimer(int chapter, bool starts = true) {
        game.Build([=](Scene& scene) {
            auto& timer = scene.Add("Timer").Add<ChapterRunManager>();
            timer.chapterNumber = chapter;
            timer.startChapterOnAwake = starts;
        });
    }

    /// In one frame, since a chapter takes longer than a test should.
    void Finish(int chapter, float seconds) {
        Timer().StartChapter(chapter);
        game.Frame(seconds);
        Timer().CompleteCurrentChapter();
    }

    /// The slow run's report comes last, since the school holds it until released, and the faster run's fails.
    void FinishASlowRunThenAFasterOneWhileTheSchoolHoldsItsAnswer() {
        game.log.Expect("cloud save failed");
        game.log.Expect("was not saved");
        game.School().Inject(Fault::Hold);
        // The count runs across both reports. The hold takes the slow run's first request, and the
        // third request to go out belongs to the faster run.
        game.School().Inject(Fault::Fail, 3);
        Finish(1, 63);
        Finish(1, 61);
    }

    float StoredBest(int chapter) const {
        return Preferences::Current().GetFloat(fmt::format("Student_{}_Chapter_{}_BestTime", studentId, chapter));
    }
};

TEST_F(ChapterTimer, CountsThroughPausesAndScenesUntilAChapterStartsAnew) {
    // The timer has to ignore the time scale: 2 seconds while paused and 1 more in the next scene
    // make 3.
    Time::SetScale(0);
    game.Run(2);
    OpenSceneWithTimer(2, false);
    game.Run(1);
    EXPECT_NEAR(Timer().GetElapsedTime(), 3, AFewFrames);
    EXPECT_EQ(Timer().chapterNumber, 1);

    OpenSceneWithTimer(2);
    EXPECT_NEAR(Timer().GetElapsedTime(), 0, AFewFrames);
    EXPECT_EQ(Timer().chapterNumber, 2);
    EXPECT_EQ(FindAll<ChapterRunManager>().size(), 1u);

    game.Run(1);
    game.Build([](Scene& scene) { scene.Add("Starter").Add<ChapterStarter>(); });
    // The starter has begun chapter 3, so only these 40 seconds count and not the second before
    // them.
    game.Frame(40);
    Timer().CompleteCurrentChapter();
    game.Run(1);
    // Completing again changes nothing: the time stays 40 instead of becoming 41, and the message
    // is logged once.
    Timer().CompleteCurrentChapter();
    EXPECT_FALSE(Timer().IsTimerRunning());
    EXPECT_EQ(Timer().LastCompletedChapter(), 3);
    EXPECT_NEAR(Timer().LastCompletionTime(), 40, AFewFrames);
    EXPECT_EQ(game.log.Count("Chapter 3 completed in"), 1);
}

TEST_F(ChapterTimer, WithoutTheSchoolTheDeviceKeepsTheLowestTime) {
    game.School().InjectAlways(Fault::Fail);
    game.log.Expect("Chapter result cloud save failed");
    game.log.Expect("Cloud chapter result was not saved: Chapter result failed to save to the cloud.");

    // Each pair is a run and the best expected after it. The 4 does not replace the 3, but the 2
    // does.
    for (const auto& [time, best] : {std::pair{3.0f, 3.0f}, {4.0f, 3.0f}, {2.0f, 2.0f}}) {
        Finish(41, time);
        game.Frame();
        EXPECT_TRUE(Timer().IsCloudSaveFinished());
        EXPECT_FALSE(Timer().LastCloudSaveSucceeded());
        EXPECT_NEAR(Timer().LastBestTime(), best, AFewFrames);
    }
    game.Restart();
    EXPECT_NEAR(StoredBest(41), 2, AFewFrames);
}

TEST_F(ChapterTimer, AChapterFinishedAsTheGameClosesStillReachesTheSchool) {
    Finish(1, 62);
    // No frame runs between the finish and the restart, so the report has to be sent while the
    // game closes.
    game.Restart();
    const std::string entry = "classrooms/rizal/chapterLeaderboards/chapter_1/entries/student-maya";
    EXPECT_NEAR(ExportedDocuments(game, entry).at(entry).at("bestTimeSeconds"), 62, AFewFrames);
}

TEST_F(ChapterTimer, ALateReportBelongsToItsOwnStudentAndChapter) {
    Finish(1, 62);
    game.Frame();
    // With the device's own 62 gone, only the school's answer can bring it back. The run of 63
    // alone would leave 63.
    Preferences::Current().DeleteKey(fmt::format("Student_{}_Chapter_1_BestTime", studentId));

    game.School().Inject(Fault::Hold);
    Finish(1, 63);
    // The answer arrives when another student is in chapter 2. It has to go to the student and
    // chapter it was sent for, and leave the new chapter's state as it was.
    StudentAccountDatabase::SetActiveStudent("other");
    Timer().StartChapter(2);
    game.School().Release();
    game.Run(1);

    EXPECT_NEAR(StoredBest(1), 62, AFewFrames);
    EXPECT_FALSE(Preferences::Current().HasKey("Student_other_Chapter_2_BestTime"));
    EXPECT_FALSE(Timer().IsCloudSaveFinished());
    EXPECT_EQ(Timer().LastBestTime(), 0);
}

TEST_F(ChapterTimer, ALateReportDoesNotUndoTheBestOfANewerRun) {
    FinishASlowRunThenAFasterOneWhileTheSchoolHoldsItsAnswer();
    game.School().Release();
    game.Run(1);

    // The school never received the 61, so its late report names 63 as the best. The device keeps
    // the lower time.
    EXPECT_NEAR(StoredBest(1), 61, AFewFrames);
    EXPECT_NEAR(Timer().LastBestTime(), 61, AFewFrames);
}

TEST_F(ChapterTimer, ALateReportDoesNotUndoTheBestOfANewerRunEvenAfterAnotherStudentHasPlayed) {
    FinishASlowRunThenAFasterOneWhileTheSchoolHoldsItsAnswer();
    StudentAccountDatabase::SetActiveStudent("other");
    // A run by another student replaces what the timer holds about the last run, so the 61 can
    // only be protected by what is stored for the first student.
    Finish(1, 62);
    game.School().Release();
    game.Run(1);

    EXPECT_NEAR(StoredBest(1), 61, AFewFrames);
}

}  // namespace
}  // namespace salita
