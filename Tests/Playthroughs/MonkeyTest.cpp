// Plays every scene at random, in rounds of one seed each, while the watchdog looks on.
//
//   SALITA_MONKEY_ROUNDS=200 SALITA_MONKEY_SEED=1000 build/salita-tests --gtest_filter='Monkey/*Level1'
//
// plays a long run from that seed. A failure names its seed; one round from there plays it again.

#include "Support/Monkey.h"

#include <set>

#include "Classroom/ChapterRunManager.h"
#include "Core/Text.h"
#include "Gameplay/Level1/SinampayItem.h"
#include "Physics/Body.h"
#include "Playthroughs/Level1Steps.h"
#include "Playthroughs/Level2Steps.h"
#include "Playthroughs/Level3Steps.h"
#include "Playthroughs/MountainSteps.h"
#include "SceneList.h"
#include "Support/Playthrough.h"
#include "Support/Watchdog.h"
#include "Support/WebPacks.h"

namespace salita {
namespace {

constexpr double RoundLength = 90;    // seconds
constexpr double LongestDetour = 15;  // in other scenes, before the round ends
constexpr int MostFailures = 5;

/// What a school that fails, or that refuses what was typed, leaves in the log.
constexpr const char* TheSchoolsLines[] = {
    "The school cannot be reached.",
    "The school did not answer in time.",
    "cloud client",
    "Signing in failed",
    "Too many wrong class codes",
    "Could not check previous quiz result",
    "failed to save to the cloud.",
    "Chapter result cloud save failed",  // also for a run that began in a later scene, too quick for the board
    "Failed to load the leaderboard.",
    "Writing the student to the school failed",  // also when they arrived already, and only the answer was lost
    "Saving the quiz result failed",             // also for a retake that a failed check let through
};

/// A level's playthrough leads the monkey to where it would seldom get alone.
struct Guide {
    std::string firstScene;  // the names of the level's other scenes begin with it
    void (*play)(Player&);
};

const Guide Guides[] = {{"Level1", PlayLevel1},
                        {"Level2", PlayLevel2},
                        {"Level3", PlayLevel3},
                        {"Level4", PlayLevel4},
                        {"Level5", PlayLevel5}};

unsigned Setting(const char* name, unsigned usual) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::stoul(value)) : usual;
}

/// A scene that is opened directly still finds the timer that its chapter would have started.
void StartTheGame(Player& game) {
    game.takesScreenshots = false;
    for (const char* line : TheSchoolsLines) game.log.Allow(line);
    game.log.Allow("Please select an answer first.");
    game.StartAsNewStudent();
    game.Build([](Scene& scene) { scene.Add("Chapter timer").Add<ChapterRunManager>().chapterNumber = 1; });
}

/// Follows the guide for at most `frames` frames of the scene, and returns how many it was.
int Follow(const Guide& guide, Player& game, const std::string& scene, int frames) {
    struct Enough {};
    int followed = 0;
    game.afterFrame = [&] {
        if (ActiveSceneName() == scene ? ++followed >= frames : followed > 0) throw Enough();
    };
    try {
        game.Open(guide.firstScene);
        guide.play(game);
    } catch (Enough) {
        game.GetEngine().input.Post(Input::FocusLost{});
    }
    game.afterFrame = nullptr;
    return followed;
}

class EveryScene : public testing::TestWithParam<std::string> {
protected:
    void PlayRound(unsigned seed) {
        const auto* guide = std::ranges::find_if(Guides, [&](auto& any) { return scene.starts_with(any.firstScene); });
        const bool isGuided = guide != std::end(Guides) && seed % 3 != 0;
        if (isGuided && guidedFrames == 0) {
            Player rehearsal;
            StartTheGame(rehearsal);
            guidedFrames = Follow(*guide, rehearsal, scene, std::numeric_limits<int>::max());
            ASSERT_GT(guidedFrames, 0);
        }

        Player game(Screen::LeastCanvas, isGuided ? 1 : seed);
        StartTheGame(game);
        if (isGuided) {
            Follow(*guide, game, scene, static_cast<int>(std::mt19937(seed)() % guidedFrames));
        } else {
            game.Open(scene);
        }
        LetLoose(game, seed);
    }

    void LetLoose(Player& game, unsigned seed) {
        Monkey monkey(game, seed);
        Watchdog watchdog(game);
        const double start = Time::RealNow();
        double lastInScene = start;
        game.afterFrame = [&] {
            watchdog.Check();
            // What play brings up must have come with the scene's packs too, or it would stop the web game.
            for (const auto& found : packWatch.AfterFrame(game.GetEngine(), ActiveSceneName())) {
                ADD_FAILURE() << found << " is shown, but not in the scene's packs";
            }
            scenesSeen.insert(ActiveSceneName());
            if (ActiveSceneName() == scene) lastInScene = Time::RealNow();
            secondsPlayed += Time::RealDelta();
        };
        while (Time::RealNow() < start + RoundLength && Time::RealNow() < lastInScene + LongestDetour) monkey.Act();
        game.SavePicture("monkey/" + scene);  // whatever it has made of the scene can be drawn
        monkey.FindTheWayOut();

        game.afterFrame = nullptr;
        game.Restart();
        watchdog.CheckFiles();
    }

    const std::string scene = GetParam();
    int guidedFrames = 0;
    double secondsPlayed = 0;
    std::set<std::string> scenesSeen;
    PackWatch packWatch;
};

TEST_P(EveryScene, SurvivesRandomPlay) {
    const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const unsigned first = Setting("SALITA_MONKEY_SEED", 1), end = first + Setting("SALITA_MONKEY_ROUNDS", 3);
    unsigned seed = first;
    for (; seed < end && result.total_part_count() < MostFailures; ++seed) {
        SCOPED_TRACE(fmt::format("SALITA_MONKEY_SEED={}", seed));
        EXPECT_NO_THROW(PlayRound(seed));
    }
    fmt::print("{} rounds, {:.1f} minutes, in {}\n", seed - first, secondsPlayed / 60,
               testing::PrintToString(scenesSeen));
}

/// The piece on the line is taken out of the simulation before it was counted, as a carry that missed its count did.
TEST(Watchdog, FailsALevelThatCanNoLongerBeWon) {
    Player game;
    StartTheGame(game);
    game.Open("Level1");
    const Object& piece = FindFirst<SinampayItem>()->Owner();
    SetSimulated(piece.Get<Body>(), piece.Get<Collider>(), false);

    Watchdog watchdog(game);
    game.afterFrame = [&] { watchdog.Check(); };
    EXPECT_THAT([&] { game.Run(2); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    "the level can no longer be won: 0 of 5 pieces of laundry collected, 4 still to get")));
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : AllScenes()) names.push_back(entry.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Monkey, EveryScene, testing::ValuesIn(SceneNames()),
                         [](const auto& test) { return ReplaceAll(test.param, ".", "_"); });

}  // namespace
}  // namespace salita
