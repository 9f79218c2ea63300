/*
 * Checks that the screen state is enough to play by: a position read from it, turned into canvas
 * pixels, must hit the control it names. The test finds a button in the state, touches it there,
 * and reads a fresh state to see it gone.
 */
#include "ScreenState.h"
#include "Support/Playthrough.h"

namespace salita {
namespace {

/// Where a test outside the process would touch, from what the screen state says, in canvas pixels.
Vec2 CanvasPoint(const nlohmann::json& place) {
    // Places are shares of the screen with y counted from the top: 0.25 down a canvas 720 high is
    // y = 540.
    const Vec2 size = Screen::Current().Canvas().Size();
    return {place[0].get<float>() * size.x, (1 - place[1].get<float>()) * size.y};
}

TEST_F(Playthrough, TheScreenStateLeadsATouchFromOutsideToWhatItNames) {
    game.Open("Level1");
    auto state = ScreenState({"Warning sign", "Bridge point", "Coins", "No such thing"});
    EXPECT_EQ(state["scene"], "Level1");
    // Four names are asked for and three come back: the unknown one is left out, without an error.
    EXPECT_EQ(state["points"].size(), 3);
    EXPECT_LT(state["points"]["Warning sign"]["at"][0], state["points"]["Bridge point"]["at"][0]);
    EXPECT_EQ(state["points"]["Coins"]["text"], "0");
    const auto close = std::find_if(state["controls"].begin(), state["controls"].end(),
                                    [](const auto& control) { return control["name"] == "Close tutorial"; });
    ASSERT_NE(close, state["controls"].end());
    EXPECT_EQ(std::count(state["controls"].begin(), state["controls"].end(), *close), 1);

    game.TapAt(CanvasPoint((*close)["centre"]));
    game.Run(1);
    state = ScreenState();
    EXPECT_FALSE(game.CanTap("Close tutorial"));
    for (const auto& control : state["controls"]) {
        EXPECT_NE(control["name"], "Close tutorial");
        EXPECT_TRUE(game.CanTap(control["name"].get<std::string>())) << control["name"];
        for (const float coordinate : control["centre"]) {
            EXPECT_GE(coordinate, 0);
            EXPECT_LE(coordinate, 1);
        }
    }
    const auto& texts = state["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0"), texts.end());
}

}  // namespace
}  // namespace salita
