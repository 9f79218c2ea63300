#include "Playthroughs/Level1Steps.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ClassroomTest.h"

namespace salita {
namespace {

void ExpectLevel1PaidOnce(Player& game) {
    const StudentProgressData saved = StudentAccountDatabase::LoadActiveStudent().value().progress;
    EXPECT_THAT(saved.rewardedLevels, testing::UnorderedElementsAre(1, 1001, 1002, 1003, 1004));
    EXPECT_EQ(saved.coins, 5);
    EXPECT_EQ(saved.completedLevels, std::vector{1});

    game.Run(0.5f);
    const std::string path = fmt::format("students/{}/progress/current", Playtest::StudentId);
    const nlohmann::json mirrored = ExportedDocuments(game, path).at(path);
    EXPECT_EQ(mirrored.at("rewardedLevels"), nlohmann::json(saved.rewardedLevels));
    EXPECT_EQ(mirrored.at("coins"), 5);
    EXPECT_EQ(mirrored.at("completedLevels"), nlohmann::json::array({1}));
}

}  // namespace

TEST_F(Playthrough, Level1) {
    for (const char* run : {"the first run", "a second run, which pays nothing"}) {
        SCOPED_TRACE(run);
        game.Open("Level1");
        PlayLevel1(game);
        ExpectLevel1PaidOnce(game);
    }
}

}  // namespace salita
