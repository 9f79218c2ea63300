/*
 * Plays the chores of the second level: typing tools, sorting trash, planting a tree, catching
 * fireflies, breaking a rock and bringing the full jar to Nuno. The fixture opens a yard with the
 * tool words in it and keeps the spawner, through which tests change prefabs or take a tool back.
 * Places are small zones on the ground that react to Dude or to the tool he holds. Tests reach
 * them by walking and dragging, but often call the button handlers directly, which also lets them
 * press at the wrong moment.
 */
#include <set>

#include "Audio/AudioSource.h"
#include "Engine/Time.h"
#include "Gameplay/Level2/BreakableRock.h"
#include "Gameplay/Level2/CleaningTool.h"
#include "Gameplay/Level2/Firefly.h"
#include "Gameplay/Level2/JarFireflyContainer.h"
#include "Gameplay/Level2/Level2Chores.h"
#include "Gameplay/Level2/Level2FireflyCompletionManager.h"
#include "Gameplay/Level2/Level2ToolSpawner.h"
#include "Gameplay/Level2/NunoJarInteraction.h"
#include "Gameplay/Level2/SiblingReveal.h"
#include "Gameplay/Level2/TrashBin.h"
#include "Gameplay/Level2/TreePlantingSpot.h"
#include "Kits/Interface/Controls.h"
#include "Kits/Play/ChoreTools.h"
#include "Kits/Play/TownDialogue.h"
#include "Shell/TownDialogueManager.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Templates/Level2Tools.h"
#include "Yard.h"

namespace salita {
namespace {

using Stage = TreePlantingSpot::PlantingStage;

class Level2Challenges : public Yard {
protected:
    // The tool words go in before the furnishing runs, because several furnishings set the
    // spawner's jar prefab. Each call opens a new level and replaces the spawner.
    void OpenWithTools(const std::function<void(Level&)>& furnish = [](Level&) {}) {
        Open([this, furnish](Level& yard) {
            spawner = AddToolWords(yard);
            furnish(yard);
        });
    }

    // A square 1.6 wide resting on the ground: x = 20 gives 19.2 to 20.8 across and 0 to 1.6
    // upwards.
    template <class T>
    static T& AddAt(Level& yard, float x) {
        return AddZone(yard, "Place", Rect::Around({x, 0.8f}, {1.6f, 1.6f})).Add<T>();
    }

    Ref<Level2ToolSpawner> spawner;
};

TEST_F(Level2Challenges, ToolsAreWholePhrasesAndAnythingElseGoesOnToTheOtherWords) {
    // Each phrase with the thing it should make, or nullptr where no word knows it and a thought
    // bubble appears. Capitals, hyphens between words and extra spaces are forgiven, but the whole
    // phrase must match: "palakol" is an axe although it begins with "pala", and "holy water" is
    // not a watering can.
    const std::pair<const char*, const char*> cases[] = {
        {" Walis-At-Dustpan ", "Broom"},
        {"broom   and  dustpan", "Broom"},
        {"PALA", "Shovel"},
        {"buto ng puno", "Seed"},
        {"water", "Watering can"},
        {"firefly jar", "Jar"},
        {"palakol", "Axe"},
        {"holy water", "Holy water"},
        {"pala-", nullptr},
        {"malaking pala", nullptr},
    };
    for (const auto& [phrase, thing] : cases) {
        OpenWithTools();
        game.Type(phrase);
        EXPECT_EQ(FindByName("Thought bubble") != nullptr, thing == nullptr) << phrase;
        EXPECT_TRUE(!thing || FindByName(std::string(thing) + "(Clone)")) << phrase;
        EXPECT_FALSE(game.CanTap("Gawin")) << phrase;
    }
}

TEST_F(Level2Challenges, EachToolExistsOnceUntilItIsRemoved) {
    OpenWithTools();
    game.TypeAndTake("palakol", "Axe(Clone)");
    // Another name for the same tool, so the limit of one holds for the tool and not for the
    // phrase.
    game.Type("axe");
    EXPECT_EQ(All("Axe(Clone)").size(), 1u);
    EXPECT_EQ(game.log.Count("The axe is already spawned."), 1);

    // Takes the axe out of his hand as well as out of the scene, buttons included, and allows it
    // to be typed again.
    spawner->ResetSpawnedToolForRespawn();
    EXPECT_TRUE(All("Axe(Clone)").empty());
    EXPECT_FALSE(game.CanTap("Use") || game.CanTap("Drop"));
    game.TypeAndTake("axe", "Axe(Clone)");

    spawner->shovelPrefab = {};
    game.log.Expect("shovel prefab is not assigned to Tool spawner.");
    // The phrase still counts as handled when its prefab is missing; the error is logged and the
    // word isn't passed on.
    EXPECT_TRUE(spawner->TrySpawnTool("pala"));
}

TEST_F(Level2Challenges, OnlyAHeldDustpanScoopsButABinEmptiesADroppedOneToo) {
    Ref<TrashItem> first, second;
    Ref<TrashBin> bin;
    OpenWithTools([&](Level& yard) {
        // The two pieces lie 0.4 apart and their zones overlap, so the pan can reach both although
        // it takes only one.
        first = AddAt<TrashItem>(yard, Start + 2.6f);
        second = AddAt<TrashItem>(yard, Start + 3);
        AddPicture(first->Owner(), "Items/trash-can");
        bin = AddAt<TrashBin>(yard, 20);
        bin->putButton = yard.scene.Add("Put");
    });
    // The dustpan is merely on the ground here, so it must not scoop yet; he picks it up on the
    // walk below.
    game.Type("walis");
    EXPECT_FALSE(first->IsBeingHeld());

    game.WalkTo(16);
    EXPECT_TRUE(first->IsBeingHeld());
    EXPECT_FALSE(second->IsBeingHeld());
    // A scooped piece is drawn among the things he carries. The reset below must bring back its
    // old layer as well as its old place.
    EXPECT_EQ(first->Get<SpriteRenderer>()->sortingLayer, Depth::Things);
    game.WalkTo(15);
    EXPECT_LT(first->Position().x, game.Find("Broom(Clone)").Position().x) << "the pan turns with him";

    spawner->ResetSpawnedToolForRespawn();
    EXPECT_FLOAT_EQ(first->Position().x, Start + 2.6f);
    EXPECT_EQ(first->Get<SpriteRenderer>()->sortingLayer, Depth::Props);

    game.TypeAndTake("walis", "Broom(Clone)");
    game.WalkTo(19.5f);
    // Left beside the bin at x = 20 while he walks off to 16. The button must show all the same,
    // because the bin looks for the pan and not for him.
    game.Tap("Drop");
    game.WalkTo(16);
    EXPECT_TRUE(IsShown(bin->putButton));
    bin->OnPutButtonPressed();
    // Exactly one piece is sorted; which of the two it is doesn't matter.
    EXPECT_NE(first->HasBeenSorted(), second->HasBeenSorted());
    EXPECT_FALSE(IsShown(bin->putButton));
}

TEST_F(Level2Challenges, AChoreNeedsEveryListedPieceAndShowsWhyItsCoinWasRefused) {
    Ref<Level2TrashCompletionManager> chore;
    Ref<TrashItem> trash;
    OpenWithTools([&](Level& yard) {
        trash = AddAt<TrashItem>(yard, 30);
        chore = yard.scene.Add("Chore").Add<Level2TrashCompletionManager>();
        const Message panel = AddMessage(yard.panels, "Done", {"Icons/star", "", "OK"});
        chore->successPanel = panel.root;
        chore->successText = panel.text;
    });
    // The one real piece is sorted, but the empty entry must keep the chore from counting as done.
    chore->trashItems = {trash, nullptr};
    trash->MarkAsSorted();
    game.Run(0.1f);
    EXPECT_FALSE(IsShown(chore->successPanel)) << "neither an empty list nor one with a hole is ever done";

    // No account has this name, so the reward is refused and the panel has to give the reason.
    StudentAccountDatabase::SetActiveStudent("nobody");
    chore->trashItems = {trash};
    game.Run(0.1f);
    // The same claim is made once more to get the wording of the refusal, so the test doesn't
    // repeat that text.
    EXPECT_EQ(chore->successText->text,
              chore->successMessage + "\n\n" + StudentAccountDatabase::ClaimLevelReward(2101, 1).message);
    // The panel stops time, and Continue must start it again even when there is no exit to go to.
    EXPECT_EQ(Time::Scale(), 0);

    game.log.Expect("No SceneExitTrigger is assigned to Level2TrashCompletionManager.");
    chore->OnContinueButtonPressed();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Level2Challenges, ATreeTakesItsThreeStepsInOrderAndOnRealTime) {
    Ref<TreePlantingSpot> spot;
    OpenWithTools([&](Level& yard) {
        spot = AddAt<TreePlantingSpot>(yard, Start);
        spot->actionAudioSource = spot->Owner().Add<AudioSource>();
        spot->waterSound = Sound("pour");
        spot->waterSoundDuration = 1;
    });
    // Presses the buttons from the last step back to the first. Within one call an earlier step
    // can't clear the way for a later one, so each call moves the tree on by one step at most.
    const auto pressAll = [&] {
        game.Run(0.1f);
        spot->OnWaterButtonPressed();
        spot->OnPutSeedButtonPressed();
        spot->OnShovelButtonPressed();
    };
    // Moves the tool three units away after dropping it, so that it doesn't get back into his
    // hand.
    const auto putAway = [&](const char* tool) {
        game.Tap("Drop");
        game.Drag(tool, Vec2{Start - 3, 1});
    };

    // Seed before shovel: no button may have any effect while the pit isn't dug.
    game.TypeAndTake("buto", "Seed(Clone)");
    pressAll();
    game.Run(1);
    EXPECT_EQ(spot->CurrentStage(), Stage::WaitingForShovel);
    putAway("Seed(Clone)");

    game.TypeAndTake("pala", "Shovel(Clone)");
    pressAll();
    // Pressed again while the digging is under way; the log must still show a single pit.
    pressAll();
    game.Run(1);
    EXPECT_EQ(game.log.Count("The planting pit was dug."), 1);
    Hands().ConsumeHeldTool(HeldToolType::Shovel);

    game.Drag("Seed(Clone)", game.Dude().Position());
    pressAll();
    // The seed is used up at once, while the stage changes only when the step's time has passed.
    EXPECT_TRUE(All("Seed(Clone)").empty());
    EXPECT_EQ(spot->CurrentStage(), Stage::PitDug);

    game.TypeAndTake("tubig", "Watering can(Clone)");
    // A reference to the renderer's sprite and not a copy, so the checks below see the picture
    // change to pouring and back.
    const Sprite& can = game.Find("Watering can(Clone)").Get<SpriteRenderer>()->sprite;
    pressAll();
    // With game time stopped, the step must still finish. The watering is done after 0.8 seconds,
    // while the sound set to last 1 second plays on; at 1.1 seconds the sound is over and the can
    // upright again.
    Time::SetScale(0);
    game.Run(0.8f);
    EXPECT_TRUE(spot->IsCompleted());
    EXPECT_TRUE(spot->actionAudioSource->IsPlaying());
    EXPECT_EQ(can.Name(), "Things/watering-can-pouring");
    game.Run(0.3f);
    EXPECT_FALSE(spot->actionAudioSource->IsPlaying());
    EXPECT_EQ(can.Name(), "Things/watering-can");
}

TEST_F(Level2Challenges, AToolPutDownAtASpotTakesItsButtonAway) {
    Ref<TreePlantingSpot> spot;
    OpenWithTools([&](Level& yard) {
        spot = AddAt<TreePlantingSpot>(yard, Start + 1.5f);  // the shovel reaches it, and Dude does not
        spot->shovelButton = yard.scene.Add("Dig");
    });
    game.TypeAndTake("pala", "Shovel(Clone)");
    EXPECT_TRUE(IsShown(spot->shovelButton));
    // Dude himself stands outside the spot, so the button depended on the shovel in his hand and
    // has to go with it.
    game.Tap("Drop");
    game.Run(0.1f);
    EXPECT_FALSE(IsShown(spot->shovelButton));
}

TEST_F(Level2Challenges, FirefliesNeedAJarWithRoomAndHoldStillInAPause) {
    OpenWithTools([&](Level& yard) {
        spawner->jarPrefab = FireflyJar();
        // The jar's counter looks for a label of this name, so the label must be there before the
        // jar is typed.
        AddLabel(AddGroup(yard.hud.canvas, "Counter"), "FireflyCountText", "", Whole);
        // Two more than the jar holds, so that some are left over when it is full.
        for (int count = 0; count < 7; ++count) {
            Object& firefly = AddAt<FireflyCollectible>(yard, 20).Owner();
            firefly.Add<FireflyLoopMovement>().horizontalRadius = 0.5f;
        }
    });
    // He walks through the swarm with no jar, and all seven must still be there afterwards. The
    // counter also stays hidden until the first catch.
    game.WalkTo(24);
    game.TypeAndTake("garapon", "Jar(Clone)");
    EXPECT_EQ(FindAll<FireflyCollectible>().size(), 7u);
    EXPECT_FALSE(game.Shows("Alitaptap"));

    game.WalkTo(18);
    EXPECT_EQ(FindAll<FireflyCollectible>().size(), 2u);
    EXPECT_TRUE(game.Shows("Alitaptap: 5 / 5"));
    // The fifth captured firefly has a picture of its own inside the jar.
    EXPECT_TRUE(game.Find("CapturedFirefly_5").IsAtOrUnder(game.Find("Jar(Clone)")));

    Time::SetScale(0);
    // One frame for the stopped time to take effect before the position is noted; from then on it
    // must not change at all.
    game.Frame();
    const Vec2 paused = FindFirst<FireflyCollectible>()->Position();
    game.Run(0.5f);
    EXPECT_EQ(FindFirst<FireflyCollectible>()->Position(), paused);
}

TEST_F(Level2Challenges, TheFullestJarCountsAndOfEqualsTheTypedOne) {
    Ref<JarFireflyContainer> placed;
    OpenWithTools([&](Level& yard) {
        spawner->jarPrefab = FireflyJar();
        AddLabel(AddGroup(yard.hud.canvas, "Counter"), "FireflyCountText", "", Whole);
        Object& shelf = yard.scene.Add("Jar on a shelf", {30, 2});
        placed = shelf.Add<JarFireflyContainer>();
        placed->capturedFireflyVisualsParent = shelf;
        placed->capturedFireflySprite = Sprite("Items/firefly-dot");
        placed->hideCounterUntilFirstCapture = false;  // or the typed jar would not find the counter
    });
    JarFireflyContainer* const onTheShelf = placed;
    EXPECT_EQ(Level2FireflyCompletionManager::GetJarContainer(), onTheShelf);

    game.Type("garapon");
    JarFireflyContainer* const typed = game.Find("Jar(Clone)").Get<JarFireflyContainer>();
    // Both jars are empty, and the typed one wins the tie. After that the shelf leads by 1 to 0,
    // until the typed jar draws level at 1 to 1 and wins again.
    EXPECT_EQ(Level2FireflyCompletionManager::GetJarContainer(), typed);
    onTheShelf->TryStoreFirefly();
    EXPECT_EQ(Level2FireflyCompletionManager::GetJarContainer(), onTheShelf);
    typed->TryStoreFirefly();
    EXPECT_EQ(Level2FireflyCompletionManager::GetJarContainer(), typed);
}

TEST_F(Level2Challenges, EveryBlowButTheLastCracksAStretchOfTheRockNotYetCracked) {
    for (const int blows : {1, 3, 5}) {
        SCOPED_TRACE(blows);
        Ref<BreakableRock> rock;
        OpenWithTools([&](Level& yard) {
            rock = AddBoulder(yard, {20, 0}).Get<BreakableRock>();
            rock->maxHits = blows;
        });
        const Rect face = rock->crackSpawnZone->Bounds();
        // Every blow but the last leaves a crack, so the face is divided into one stretch per
        // crack: five blows give four stretches, each a quarter of the width. The lower limit of 1
        // keeps a rock that breaks at the first blow from dividing by zero.
        const float stretch = face.Size().x / static_cast<float>(std::max(blows - 1, 1));

        std::set<int> cracked;
        for (int blow = 1; blow < blows; ++blow) {
            rock->TakeHit();
            const Object& crack = *All("Crack(Clone)").back();
            EXPECT_TRUE(crack.IsAtOrUnder(rock->Owner()));
            EXPECT_TRUE(face.Contains(crack.Position()));
            // Turns the crack's place into the number of its stretch. The set drops repeats, so it
            // reaches blows - 1 entries only if no stretch was cracked twice.
            cracked.insert(static_cast<int>((crack.Position().x - face.min.x) / stretch));
        }
        EXPECT_EQ(std::ssize(cracked), blows - 1);
        rock->TakeHit();
        // The last blow removes the rock, which leaves this reference empty.
        EXPECT_FALSE(rock);
    }
}

TEST_F(Level2Challenges, NunoTakesOnlyAFullJarInHandAndBothWatchersWaitForHisLastWord) {
    Ref<Level2FireflyCompletionManager> challenge;
    Ref<TownDialogueManager> box;
    Ref<SiblingRevealAfterFinalDialogue> byZone;
    Ref<SiblingRevealAfterJarDialogue> byPrompt;
    OpenWithTools([&](Level& yard) {
        Scene& scene = yard.scene;
        spawner->jarPrefab = FireflyJar();
        AddLabel(AddGroup(yard.hud.canvas, "Counter"), "FireflyCountText", "", Whole);
        challenge = scene.Add("Challenge").Add<Level2FireflyCompletionManager>();
        auto& nuno = AddAt<NunoJarInteraction>(yard, Start);
        nuno.completionManager = challenge;
        nuno.dialogueManager = box = AddTownDialogue(yard.panels);
        nuno.dialogueLines = {{TownSpeaker::Nuno, "Salamat!"}};

        byZone = scene.Add("By zone").Add<SiblingRevealAfterFinalDialogue>();
        // Both watch the same Nuno object, and further down both watchers share one dialogue
        // panel, as they would in a level where either could be used.
        byZone->nunoJarInteractionObject = challenge->nunoJarInteractionObject = nuno.Owner();
        byZone->player = yard.dude.object;
        byZone->siblingObject = scene.Add("One sibling");
        byPrompt = scene.Add("By prompt").Add<SiblingRevealAfterJarDialogue>();
        byPrompt->returnToNunoPromptPanel = challenge->returnToNunoPromptPanel = scene.Add("Prompt");
        byPrompt->siblingSpawnPoint = scene.Add("Doorstep", {20, 1});
        byPrompt->siblingObject = scene.Add("Another sibling");
        byZone->dialoguePanel = byPrompt->dialoguePanel = box->dialoguePanel;
    });
    // Closes whatever is being said and counts the siblings then on show, from 0 to 2. The short
    // runs before and after let both watchers notice the talk opening and closing.
    const auto siblingsAfterTalk = [&] {
        game.Run(0.1f);
        box->CloseDialogue();
        game.Run(0.1f);
        return IsShown(byZone->siblingObject) + IsShown(byPrompt->siblingObject);
    };

    game.Type("garapon");
    // Claimed with an empty jar, so nothing may be paid. Once the jar is full, two claims in a row
    // pay one coin between them.
    challenge->OnClaimRewardButtonPressed();
    EXPECT_EQ(StudentAccountDatabase::GetActiveStudentCoins(), 0);
    while (game.Find("Jar(Clone)").Get<JarFireflyContainer>()->TryStoreFirefly()) game.Frame();
    challenge->OnClaimRewardButtonPressed();
    challenge->OnClaimRewardButtonPressed();
    EXPECT_EQ(StudentAccountDatabase::GetActiveStudentCoins(), 1);

    game.Run(0.1f);
    EXPECT_FALSE(IsShown(box->dialoguePanel)) << "the jar is on the ground";
    // Some other talk, held while the jar still lies on the ground. Its end must not bring out a
    // sibling.
    box->StartDialogue({{TownSpeaker::Dude, "Nasaan ang garapon?"}});
    EXPECT_EQ(siblingsAfterTalk(), 0);

    // Dude already stands in Nuno's zone, so the jar is taken as soon as it is in his hand, and
    // the last talk begins.
    game.Drag("Jar(Clone)", game.Dude().Position());
    EXPECT_TRUE(All("Jar(Clone)").empty());
    // Giving up the jar is not enough; the siblings wait until the talk is closed.
    EXPECT_FALSE(IsShown(byZone->siblingObject));
    EXPECT_EQ(siblingsAfterTalk(), 2);
    // The two place their sibling differently: one beside the player, 1.2 to his right, the other
    // at the spawn point it was given.
    EXPECT_NEAR(byZone->siblingObject->Position().x, Start + 1.2f, 0.01);
    EXPECT_EQ(byPrompt->siblingObject->Position(), (Vec2{20, 1}));
}

TEST_F(Level2Challenges, NunoWithoutHisLinesSaysSoWhileDudeStaysAndLeavesTheJarInHisHand) {
    Ref<Level2FireflyCompletionManager> challenge;
    Ref<NunoJarInteraction> nuno;
    OpenWithTools([&](Level& yard) {
        spawner->jarPrefab = FireflyJar();
        AddLabel(AddGroup(yard.hud.canvas, "Counter"), "FireflyCountText", "", Whole);
        challenge = yard.scene.Add("Challenge").Add<Level2FireflyCompletionManager>();
        // Far enough from Start for the jar to be filled and the reward claimed before he meets
        // Nuno.
        nuno = AddAt<NunoJarInteraction>(yard, Start + 6);
        nuno->completionManager = challenge;
        nuno->dialogueManager = AddTownDialogue(yard.panels);
        challenge->nunoJarInteractionObject = nuno->Owner();
    });
    game.TypeAndTake("garapon", "Jar(Clone)");
    while (game.Find("Jar(Clone)").Get<JarFireflyContainer>()->TryStoreFirefly()) game.Frame();
    game.Frame();
    challenge->OnClaimRewardButtonPressed();

    const char* const unconfigured = "Nuno's final dialogue is not configured.";
    game.log.Expect(unconfigured);
    game.WalkTo(Start + 6);
    game.Run(0.5f);
    // The message comes again and again while he stays, which shows that Nuno keeps trying and
    // doesn't give up after the first visit.
    EXPECT_GT(game.log.Count(unconfigured), 2);
    EXPECT_TRUE(Hands().IsHoldingToolType(HeldToolType::Jar));

    // The lines arrive while Dude is still in the zone. He doesn't have to leave and come back for
    // the jar to be taken and the talk to start.
    nuno->dialogueLines = {{TownSpeaker::Nuno, "Salamat!"}};
    game.Run(0.1f);
    EXPECT_TRUE(All("Jar(Clone)").empty());
    EXPECT_TRUE(IsShown(nuno->dialogueManager->dialoguePanel));
}

}  // namespace

}  // namespace salita
