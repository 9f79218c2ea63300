/*
 * Plays town conversations, started by a walker entering a zone or by calling the dialogue box
 * directly. The box types each line out, holds the game still unless told otherwise, and gives the
 * earlier time scale back when the talk ends. The fixture leaves the zone without a box or lines,
 * so each test that uses the zone has to supply them before a talk can open.
 */
#include "Kits/Interface/Controls.h"
#include "Kits/Play/TownDialogue.h"
#include "Shell/TownDialogueTrigger.h"
#include "Walker.h"

namespace salita {
namespace {

class TownDialogue : public testing::Test {
protected:
    TownDialogue() {
        game.Build([this](Scene& scene) {
            Object& canvas = AddCanvas(scene, "Canvas");
            AddCoverImage(canvas, "Screens/title");
            AddRoundButton(canvas, "Jump", "jump", {Anchor::BottomRight, {-90, 90}});
            box = AddTownDialogue(canvas);
            AddWalker(scene);
            zone = AddTestZone<TownDialogueTrigger>(scene);
        });
    }

    // Five seconds let a short line finish typing, so a single tap moves on. A tap during the
    // typing would only complete the line.
    void ReadLine() {
        game.Run(5);
        game.Tap("Continue dialogue");
    }

    Playtest game;
    Ref<TownDialogueManager> box;
    Ref<TownDialogueTrigger> zone;
};

TEST_F(TownDialogue, AZonePlaysItsConversationOnceWhileTheGameWaits) {
    zone->dialogueManager = box;
    zone->dialogueLines = {
        {TownSpeaker::Lolo,
         "Apo, itinago ni Nuno ang kapatid mo dahil nagkalat ang mga tao at pinutol ang mga puno niya."},
        {TownSpeaker::Dude, "Ano po ang dapat kong gawin?"},
        {TownSpeaker::Nuno, "Ibalik mo ang ganda ng gubat ko!"},
    };
    std::string events;
    // The event must come after the panel is shown; otherwise "early" is recorded and the
    // comparison at the end fails.
    zone->onDialogueStarted.Add(*zone, [&] { events += IsShown(box->dialoguePanel) ? "started " : "early "; });
    zone->onDialogueEnded.Add(*zone, [&] { events += "ended"; });

    StepIntoZone(game);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.CanTap("Jump"));
    for (std::size_t i = 0; i < zone->dialogueLines.size(); ++i) {
        const TownDialogueLine& line = zone->dialogueLines[i];
        // Lolo and Nuno share one text box, while Dude has his own.
        const Label& text = line.speaker == TownSpeaker::Dude ? *box->dudeDialogueText : *box->loloNunoDialogueText;
        game.Run(0.3f);
        // Letters keep appearing although the time scale is 0, so the typing runs on real time.
        // After 0.3 seconds between 5 and 13 of them are visible.
        EXPECT_THAT(text.maxVisibleCharacters, testing::AllOf(testing::Gt(4), testing::Lt(14)));

        // The first tap completes the line and the second moves on to the next one or ends the
        // talk.
        game.Tap("Continue dialogue");
        EXPECT_EQ(text.maxVisibleCharacters, Label::AllCharacters);
        EXPECT_TRUE(game.Shows(line.message));
        game.Screenshot("shell/dialogue-" + std::to_string(i + 1));
        game.Tap("Continue dialogue");
    }
    EXPECT_EQ(Time::Scale(), 1);

    // Entering again adds nothing to the events, because a zone talks only once by default.
    StepIntoZone(game);
    EXPECT_EQ(events, "started ended");
    EXPECT_TRUE(game.CanTap("Jump"));
}

TEST_F(TownDialogue, ConversationsThatInterruptOrFollowEachOtherGiveTheFirstTimeScaleBack) {
    // A scale other than 1 tells giving back the old value from simply setting 1. The second talk
    // begins while the first holds time at 0, so saving the scale anew there would leave the game
    // frozen.
    Time::SetScale(0.5f);
    std::string finished;
    box->StartDialogue({{TownSpeaker::Lolo, "Una"}}, [&] { finished += "first "; });
    box->StartDialogue({{TownSpeaker::Nuno, "Ikalawa"}}, [&] {
        finished += "second ";
        box->StartDialogue({{TownSpeaker::Dude, ""}}, [&] { finished += "third"; });
    });
    ReadLine();
    ReadLine();

    // An interrupted talk never calls its ending, so "first" is missing.
    EXPECT_EQ(finished, "second third");
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(TownDialogue, AZoneThatIsReArmedTalksAgainAndAnUnpausedTalkLetsTheGameRun) {
    zone->dialogueManager = box;
    zone->dialogueLines = {{TownSpeaker::Nuno, "Tabi-tabi po."}};
    box->pauseGameDuringDialogue = false;
    Time::SetScale(0.5f);
    int started = 0;
    zone->onDialogueStarted.Add(*zone, [&] { ++started; });

    // Tells whether the zone opened a talk, and reads it to the end if so, which leaves the panel
    // closed for the next try.
    const auto talk = [&] {
        StepIntoZone(game);
        const bool opened = IsShown(box->dialoguePanel);
        EXPECT_EQ(Time::Scale(), 0.5f);
        if (opened) ReadLine();
        return opened;
    };
    EXPECT_TRUE(talk());
    EXPECT_FALSE(talk());
    zone->ResetTrigger();
    EXPECT_TRUE(talk());
    // The zone has just been used up again, so this switch alone must be enough to let it talk.
    zone->triggerOnlyOnce = false;
    EXPECT_TRUE(talk());
    EXPECT_TRUE(talk());
    // Five entries opened four talks, and the refused one did not raise the event.
    EXPECT_EQ(started, 4);
}

TEST_F(TownDialogue, MissingPiecesAreReportedAndNeverFreezeTheGame) {
    game.log.Expect("No dialogue lines were provided.");
    // An empty conversation is refused outright, so its ending must not be called.
    box->StartDialogue({}, [] { ADD_FAILURE(); });
    game.log.Expect("No TownDialogueManager assigned to Zone");
    StepIntoZone(game);
    // The refusals do not use up the zone: it is entered again and again here without a reset.
    zone->dialogueManager = box;
    game.log.Expect("No dialogue lines assigned to Zone");
    StepIntoZone(game);
    EXPECT_FALSE(IsShown(box->dialoguePanel));

    zone->dialogueLines = {{TownSpeaker::Dude, "Tao po!"}};
    // Without Dude's text box the talk still opens, and one tap ends it because no text is being
    // typed.
    box->dudeDialogueText = nullptr;
    game.log.Expect("No dialogue text box is assigned for Dude.");
    StepIntoZone(game);
    game.Tap("Continue dialogue");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace salita
