/*
 * Drives an interface with simulated touches, keys and wheel turns and checks what its controls
 * report, then tests the layout audit and the fitting of text. The callbacks of the InterfaceTest
 * screen append words to one string, which Events hands over and empties. The audit tests build
 * small canvases of their own and look for the expected complaint among LayoutFlaws.
 */
#include <gtest/gtest-spi.h>

#include "Kits/Interface/Controls.h"
#include "Support/LayoutAudit.h"
#include "Support/Playtest.h"

namespace salita {
namespace {

class InterfaceTest : public testing::Test {
protected:
    void SetUp() override {
        game.Build([this](Scene& scene) {
            Object& canvas = AddCanvas(scene, "Canvas");
            AddCoverImage(canvas, "Screens/school");
            button = AddButton(canvas, "Go", {Anchor::Bottom, {0, 80}, {240, 92}}, {.icon = "play"});
            button->onPress.Add(canvas, [this] { events += "press "; });
            button->onRelease.Add(canvas, [this] { events += "release "; });
            button->onClick.Add(canvas, [this] { events += "click "; });
            AddRoundButton(canvas, "Pause", "pause", {Anchor::TopRight, {-68, -70}}).interactable = false;

            name = AddTextInput(canvas, "Name", "Your name", {Anchor::Top, {0, -80}, {400, 88}});
            password = AddTextInput(canvas, "Password", "Password", {Anchor::Top, {0, -190}, {400, 88}});
            password->isPassword = true;
            password->onSubmit.Add(canvas, [this] { events += "submit "; });

            list = AddScrollList(canvas, "List", {Anchor::Left, {200, 0}, {300, 400}});
            // Twenty rows of 88 need at least 1760 units in a list 400 high, so its two ends
            // cannot show together.
            for (int row = 1; row <= 20; ++row) {
                AddButton(list->content->Owner(), "Row " + std::to_string(row), {.size = {280, 88}}, {Theme::Gold})
                    .onClick.Add(canvas, [this] { events += "row "; });
            }
            // A test shows this itself; once it is up, the button behind it can no longer be
            // tapped.
            message = AddMessage(canvas, "Message", {"Portraits/linda", "Kumusta, Niño? Tara na!", "Sige"}).root;
        });
    }

    // Empties the record, so that each check sees only what happened since the one before.
    std::string Events() { return std::exchange(events, ""); }

    // Declared before the game and so destroyed after it, as the scene's callbacks append to it.
    std::string events;
    Playtest game;
    Ref<Button> button;
    Ref<TextInput> name, password;
    Ref<ScrollView> list;
    Ref<Object> message;
};

TEST_F(InterfaceTest, AButtonIsAlwaysReleasedButClickedOnlyWhenLiftedOnIt) {
    game.Tap("Go");
    EXPECT_EQ(Events(), "press release click ");

    // Three ways to lose a press: the finger slides off, the focus goes, or a message covers the
    // button. The message must come last, because it stays up and blocks the button from then on.
    const std::function<void(Playtest::Finger)> interruptions[] = {
        [&](auto finger) {
            game.TouchMove(finger, {900, 400});
        },
        [&](auto) { Input::Current().Post(Input::FocusLost{}); },
        [&](auto) { Show(message); },
    };
    for (const auto& interrupt : interruptions) {
        const auto finger = game.Hold("Go");
        interrupt(finger);
        game.Frame();
        // The release is heard while the finger is still down. Lifting it afterwards must add
        // neither a second release nor a click.
        EXPECT_EQ(Events(), "press release ");
        game.Lift(finger);
        EXPECT_EQ(Events(), "");
    }
    EXPECT_FALSE(game.CanTap("Go"));
}

TEST_F(InterfaceTest, ThePrimaryTouchIsTheFirstThatMissedTheButtons) {
    game.Hold("Go");
    // A finger on a button does not count as the primary pointer. Of the two later touches, which
    // miss the buttons, the earlier one takes that role.
    EXPECT_FALSE(Input::Current().PrimaryPointer());
    game.TouchDown({900, 300});
    game.TouchDown({1000, 300});
    EXPECT_EQ(Input::Current().PrimaryPointer()->position, (Vec2{900, 300}));
}

TEST_F(InterfaceTest, TypingComposesLettersMasksPasswordsAndTakesTheKeys) {
    game.Fill("Name", "Nin");
    // This tilde does not stay in the text: the combining one typed next joins the n to make ñ.
    // Then o and x follow, and Backspace takes the x away, which leaves "Niño".
    Input::Current().Post(Input::TextEvent{"~", true});
    game.TypeText("\u0303ox");
    game.PressKey(Key::Backspace);
    EXPECT_EQ(name->Text(), "Niño");

    // Tab moves on to the password, the only field here that records a submit.
    game.PressKey(Key::Tab);
    game.TypeText("lihim");
    // Pressed while a field takes the typing, so the game must not see the key as held.
    game.SetKey(Key::D, true);
    game.PressKey(Key::Enter);
    EXPECT_FALSE(Input::Current().IsHeld(Key::D));
    EXPECT_EQ(Events(), "submit ");
    // One dot for each of the five letters.
    EXPECT_TRUE(game.Shows("•••••") && !game.Shows("lihim"));
    game.Screenshot("kit/controls");
    Show(message);
    game.Screenshot("kit/message");
}

TEST_F(InterfaceTest, AListScrollsToItsEndsWithoutPressingItsRows) {
    game.Swipe({200, 200}, {200, 520}, 0.05f);
    // Gives the list time to come to rest after the quick swipe.
    game.Run(3);
    EXPECT_FALSE(game.CanTap("Row 1"));
    game.TurnWheel({200, 360}, -100);
    EXPECT_TRUE(game.CanTap("Row 20"));
    game.TurnWheel({200, 360}, 100);
    EXPECT_TRUE(game.CanTap("Row 1"));
    // The rows record their clicks, so an empty string shows that neither the swipe nor the wheel
    // set one off.
    EXPECT_EQ(Events(), "");
}

TEST(LayoutAudit, FindsASmallCrowdedOrStrayControlAndTextShrunkTooFarOrFaint) {
    using Furnish = std::function<void(Object&)>;
    // Each case pairs a part of the expected complaint with a canvas that provokes it; an empty
    // text demands no complaint at all. The crowded pair, each 200 wide and centred at -105 and
    // 105, leaves a gap of only 10 from -5 to 5.
    const std::pair<std::string, Furnish> cases[] = {
        {"",
         [](Object& canvas) {
             AddButton(canvas, "Go", {.size = {200, 88}});
         }},
        {"'Go' is only 200×60",
         [](Object& canvas) {
             AddButton(canvas, "Go", {.size = {200, 60}});
         }},
        {"'Right' is too close to 'Left'",
         [](Object& canvas) {
             AddButton(canvas, "Left", {.at = {-105, 0}, .size = {200, 88}});
             AddButton(canvas, "Right", {.at = {105, 0}, .size = {200, 88}});
         }},
        {"'Go' leaves the screen",
         [](Object& canvas) {
             AddButton(canvas, "Go", {Anchor::Right, {40, 0}, {200, 88}});
         }},
        {"has no room",
         [](Object& canvas) {
             AddLabel(canvas, "Words", std::string(40, 'W'), {.size = {200, 40}});
         }},
        {"'Asul' stands out only 3.3:1",
         [](Object& canvas) {
             AddLabel(AddBox(canvas, "Card", {.size = {300, 100}}, {Theme::Blue}), "Words", "Asul", Whole);
         }},
    };
    for (const auto& [flaw, furnish] : cases) {
        Playtest game;
        game.Build([&furnish](Scene& scene) { furnish(AddCanvas(scene, "Canvas")); });
        if (flaw.empty()) {
            EXPECT_THAT(LayoutFlaws(), testing::IsEmpty());
        } else {
            EXPECT_THAT(LayoutFlaws(), testing::Contains(testing::HasSubstr(flaw)));
        }
    }
}

TEST(LayoutAudit, AScreenshotAlsoAuditsTheShapesThatTheGameGrowsInto) {
    static Playtest* game = nullptr;  // the failure's statement may use no local
    Playtest playtest;
    game = &playtest;
    // One keeps to the right edge, one to the middle: they meet only on a wider screen, where one hides the other.
    playtest.Build([](Scene& scene) {
        Object& canvas = AddCanvas(scene, "Canvas");
        // This one keeps 400 units from the right edge and the other 400 from the middle, so they
        // meet once half the screen is about 800 units wide.
        AddButton(canvas, "Up", {Anchor::Right, {-400, 0}, {100, 88}});
        AddButton(canvas, "On", {.at = {400, 0}, .size = {100, 88}});
    });
    EXPECT_THAT(LayoutFlaws(), testing::IsEmpty());
    // The present shape has just passed the audit, so the complaint can come only from another
    // shape that the screenshot tries. The test passes only if that failure is raised.
    EXPECT_NONFATAL_FAILURE(game->Screenshot("kit/wider"), "at 2400×1080: 'Up' is covered by 'On'");
}

TEST(TextLayout, AnyTextFitsItsBox) {
    // The first text has no space to break at. The last holds a zero byte, so its length is given:
    // one byte of invalid UTF-8, the zero, four of the emoji and eight of the tags make 14.
    for (const std::string& text : {std::string(200, 'W'), std::string("isa dalawa\n\ntatlo apat lima anim pito walo"),
                                    std::string("\xff\0😀<b>x</b>", 14)}) {
        const auto layout = TextLayout::Fit(text, Theme::Body, {260, 90});
        EXPECT_TRUE(layout.fits);
        for (const auto& line : layout.lines) EXPECT_LE(line.width, 260);
    }
}

}  // namespace
}  // namespace salita
