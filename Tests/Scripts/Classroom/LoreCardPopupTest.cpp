/*
 * Walks the lore card popup through its sequence: the card is shown, flipped, added to the
 * library, and then the popup closes and reports that it finished. The fixture puts a Jump button
 * beneath it, and whether that can be tapped tells if the popup is open. Waits between the steps
 * let the animations end, or stop them halfway on purpose.
 */
#include "Kits/Folklore/LoreCards.h"
#include "Kits/Interface/Controls.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/Playtest.h"

namespace salita {
namespace {

class LoreCardPopup : public testing::Test {
protected:
    LoreCardPopup() {
        game.Build([this](Scene& scene) {
            Object& canvas = AddCanvas(scene, "Canvas");
            AddCoverImage(canvas, "Screens/title");
            AddRoundButton(canvas, "Jump", "jump", {Anchor::BottomRight, {-90, 90}});
            popup = AddLoreCardPopup(canvas, ManananggalCard());
            popup->onSequenceFinished.Add(canvas, [this] { ++timesFinished; });
        });
    }

    void FlipAndAdd() {
        game.Tap("Flip card");
        // Outlasts the flip, after which the button on the back can be tapped.
        game.Run(0.7f);
        game.Tap("Add to library");
    }

    Playtest game;
    Ref<LoreCardUnlockController> popup;
    int timesFinished = 0;
};

TEST_F(LoreCardPopup, TheCardIsFlippedThenKeptThenThePopupCloses) {
    StudentAccountDatabase::SetActiveStudent("s1");
    popup->ShowLoreCard();
    // Comes before the flip and has to be ignored, so the card is still locked below.
    popup->AddToLibrary();
    game.Run(0.2f);
    EXPECT_FALSE(game.CanTap("Jump"));
    EXPECT_FALSE(popup->IsCardUnlocked());
    game.Screenshot("shell/lore-front");

    game.Tap("Flip card");
    game.Run(0.7f);
    EXPECT_TRUE(IsShown(&popup->cardBack->Owner()));
    EXPECT_EQ(popup->cardContainer->local.scale, (Vec2{1, 1}));
    game.Screenshot("shell/lore-back");

    game.Tap("Add to library");
    // Repeats the tap at once. The sequence must still finish only once.
    popup->AddToLibrary();
    game.WaitForText("Manananggal LORE CARD ADDED!", 1);
    game.Screenshot("shell/lore-added");
    EXPECT_EQ(timesFinished, 0);

    game.Run(1.3f);
    EXPECT_EQ(timesFinished, 1);
    EXPECT_TRUE(game.CanTap("Jump"));
    EXPECT_TRUE(popup->IsCardUnlocked());
    // Each card is unlocked on its own. Without an argument the question is about the popup's
    // current card.
    EXPECT_FALSE(popup->IsCardUnlocked(&KapreCard()));
}

TEST_F(LoreCardPopup, HiddenInFlightItKeepsTheUnlockAndNextStartsOver) {
    StudentAccountDatabase::SetActiveStudent("s1");
    // Noted before the card flies off, to check later that the next showing puts it back.
    const Vec2 home = popup->cardContainer->local.position;
    popup->ShowLoreCard(&KapreCard());
    FlipAndAdd();
    game.Run(0.4f);
    // Stops the flight after 0.4 seconds. The unlock is already stored by then, but the finished
    // event does not come, even 3 seconds later.
    popup->HideImmediately();
    game.Run(3);
    EXPECT_TRUE(popup->IsCardUnlocked(&KapreCard()));
    EXPECT_EQ(timesFinished, 0);

    // Without an argument it shows the card given last, not the one the popup was built with.
    popup->ShowLoreCard();
    EXPECT_EQ(popup->cardFront->sprite, KapreCard().frontImage);
    EXPECT_EQ(popup->cardContainer->local.position, home);
    EXPECT_EQ(popup->cardContainer->Get<CanvasGroup>()->alpha, 1);
    FlipAndAdd();
    game.Run(2.2f);
    EXPECT_EQ(timesFinished, 1);
}

TEST_F(LoreCardPopup, ItGoesOnWithoutAStudentButNotWithoutACard) {
    game.log.Allow("no active student");
    game.log.Allow("No active student");
    game.log.Expect("its student progress was not saved.");
    popup->ShowLoreCard();
    FlipAndAdd();
    game.Run(2.2f);
    // Lacking a student costs only the saved progress, and the sequence still ends.
    EXPECT_EQ(timesFinished, 1);

    game.log.Expect("Lore Card Data is not assigned.");
    popup->loreCardData = nullptr;
    popup->ShowLoreCard();
    // Without a card the popup stays closed, so it does not block the screen.
    EXPECT_TRUE(game.CanTap("Jump"));
}

}  // namespace
}  // namespace salita
