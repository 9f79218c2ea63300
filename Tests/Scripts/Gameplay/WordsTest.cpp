/*
 * Follows a typed phrase, Tagalog or English, from the parser to the things it makes in the level.
 * The first test calls ParseSpawnRequest alone, while the others open a Yard, submit phrases and
 * look at the live objects by name. The objects a level has made share one limit, so a new phrase
 * can push out what an earlier one made.
 */
#include "Gameplay/Puzzle/TouchDragSpawnedObject.h"
#include "Gameplay/Puzzle/WordInput.h"
#include "Kits/Help/WordPages.h"
#include "Kits/Play/ChoreTools.h"
#include "Ui/Image.h"
#include "Yard.h"

namespace salita {
namespace {

using Request = PuzzleManager::SpawnRequest;
using Words = Yard;

TEST(Phrases, NameAThingWithItsCountColourAndSize) {
    // A request lists name, count, colour and size, and what is left out keeps its default. Of two
    // words of one kind the later wins: "tatlo isang" gives 1, not 3. A digit is no count, so "2
    // bridges" equals plain "bridge". Without a known name the count and colour are still kept, as
    // in "three red", but a noun with a sign stuck to it, as in "bridge!", gives an empty request.
    const std::pair<const char*, Request> phrases[] = {
        {"Two Red Bridges", {"bridge", 2, "red"}},
        {"  BIRD\t", {"bird"}},
        {"tatlo pula bawang", {"garlic", 3, "red"}},
        {"tatlong tulay", {"bridge", 3}},
        {"dalawang asul na tulay", {"bridge", 2, "blue"}},
        {"tatlong malaking ibon", {"bird", 3, "", "big"}},
        {"malaking ibon na pula", {"bird", 1, "red", "big"}},
        {"tatlo isang maliit na hagdanan", {"stairs", 1, "", "small"}},
        {"panungkit ng damit", {"panungkit"}},
        {"violet holy water", {"holywater", 1, "purple"}},
        {"dalawang Banal  na tubig", {"holywater", 2}},
        {"huge tiny green yellow key spear", {"sibat", 1, "yellow", "small"}},
        {"2 bridges", {"bridge"}},
        {"three red", {"", 3, "red"}},
        {"bridge!", {}},
        {"tubig", {}},
        {"kabanal na tubig", {}},
    };
    for (const auto& [phrase, request] : phrases)
        EXPECT_EQ(PuzzleManager::ParseSpawnRequest(phrase), request) << phrase;
}

TEST_F(Words, EveryWordThatTheHelpTeachesMakesWhatItsCardShows) {
    Open([](Level& yard) {
        AddToolWords(yard);
        AddWordPages(yard.panels).SetActive(false);
    });
    auto labels = FindByName("Word pages", Search::Everything)->GetAllInChildren<Label>(Search::Everything);
    // Only labels that sit directly on a word card are words to type, so all other text on the
    // pages is dropped.
    std::erase_if(labels, [](const Label* label) { return label->Owner().Parent()->name != "Word card"; });
    // Without this floor the loop below would pass on an empty list.
    ASSERT_GT(labels.size(), 60);

    for (const Label* word : labels) {
        SCOPED_TRACE(word->text);
        const auto shown = word->Owner().Parent()->GetAllInChildren<Image>(Search::Everything);
        const std::string picture = shown[0]->sprite.Name();
        const Label& tagalog = *word->Owner().Parent()->GetInChildren<Label>(Search::Everything);
        // Each label is compared with the first one on its card, so all the names on a card must
        // parse alike.
        EXPECT_EQ(PuzzleManager::ParseSpawnRequest("two " + word->text),
                  PuzzleManager::ParseSpawnRequest("two " + tagalog.text));

        // Counts are shown on garlic, sizes and colours on the bird.
        const char* noun = picture == "Things/garlic" ? "garlic " : picture == "Things/bird-1" ? "bird " : "";
        // A count, size or colour makes nothing by itself, so it is typed after a noun. On other
        // cards the noun is empty and the label is submitted alone.
        Manager().promptInputField->SetText(noun + word->text);
        level->hud.wordInput.SubmitWord();

        const auto made = FindAll<TouchDragSpawnedObject>();
        // A card has one picture for each thing its word makes, so a card for three must show
        // three.
        ASSERT_EQ(made.size(), shown.size());
        EXPECT_EQ(made[0]->GetInChildren<SpriteRenderer>()->sprite.Name(), picture);
        EXPECT_EQ(made[0]->GetInChildren<SpriteRenderer>()->color, shown[0]->color);
        // The next label counts everything that is alive, so these have to go first.
        for (const auto* thing : made) thing->Owner().Destroy();
    }
}

TEST_F(Words, CopiesStandAbreastSizedAndTinted) {
    Open();
    const Vec2 spawnPoint = Manager().spawnPoint->Position();
    game.Type("dalawang maliit na kahel na bawang");

    const auto copies = All("Garlic(Clone)");
    ASSERT_EQ(copies.size(), 2);
    // The row is centred on the spawn point: two copies stand 1.2 apart, the older at -0.6 and the
    // newer at +0.6.
    EXPECT_LT(Distance(copies[0]->Position(), spawnPoint - Vec2{0.6f, 0}), 0.01);
    EXPECT_LT(Distance(copies[1]->Position(), spawnPoint + Vec2{0.6f, 0}), 0.01);
    EXPECT_EQ(copies[1]->local.scale, (Vec2{0.7f, 0.7f}));
    EXPECT_EQ(copies[1]->Get<SpriteRenderer>()->color, (Color{1, 0.5f, 0}));
    EXPECT_FALSE(game.CanTap("Gawin"));
}

TEST_F(Words, APhraseThatMakesNothingShowsTheQuestionMarkForTwoSeconds) {
    // Without its prefab "ibon" still parses but cannot be made. It is therefore logged as a
    // missing prefab, and the other six of the seven phrases as wrong objects.
    Open([](Level& yard) { yard.manager.birdPrefab = {}; });
    const std::string phrases[] = {
        "", "   ", std::string(100'000, 'a'), "🌉🐦 👨‍👩‍👧", "tulay\xff\xc3", "{} %s", "ibon"};
    for (const std::string& phrase : phrases) {
        SCOPED_TRACE(phrase.substr(0, 20));
        EXPECT_TRUE(phrase == "ibon" || PuzzleManager::ParseSpawnRequest(phrase) == Request());
        game.Type(phrase);
        game.Run(0.9f);
        EXPECT_TRUE(FindByName("Thought bubble"));
    }
    game.Run(0.3f);
    EXPECT_FALSE(FindByName("Thought bubble"));
    EXPECT_EQ(game.log.Count("Wrong object. Click Note and try again."), std::size(phrases) - 1);
    EXPECT_EQ(game.log.Count("Prefab not found for: bird"), 1);
}

TEST_F(Words, TheOldestThingsGiveWayAndUsedUpOnesDoNotCount) {
    Open();
    for (const char* phrase : {"three garlic", "three spear", "three holy water"}) game.Type(phrase);
    game.Newest("Spear(Clone)").Destroy();
    // Nine things less the destroyed spear leave eight, so three sticks make eleven and one
    // garlic, the oldest, gives way. If the destroyed spear still counted, a second garlic would
    // be gone.
    game.Type("three sticks");

    EXPECT_EQ(All("Garlic(Clone)").size(), 2);
    EXPECT_EQ(All("Spear(Clone)").size(), 2);
    EXPECT_EQ(All("Stick(Clone)").size(), 3);
}

TEST_F(Words, AThingThatGivesWayLetsGoOfDudeFirst) {
    for (const auto& [word, name] : {std::pair{"ibon", "Bird(Clone)"},
                                     {"pakpak", "Wings(Clone)"},
                                     {"tirador", "Tirador(Clone)"},
                                     {"sibat", "Spear(Clone)"}}) {
        SCOPED_TRACE(word);
        // With room for one thing, the garlic typed below pushes out what Dude is using. The level
        // is built afresh for each word, so nothing carries over.
        Open([](Level& yard) { yard.manager.maxSpawnedObjects = 1; });
        game.TypeAndTake(word, name);
        // Up is held first so that the wings have him off the ground when they vanish, and he must
        // then come down to 0.
        game.Press("Up", 0.5f);
        game.Type("bawang");
        game.Run(1);

        EXPECT_FALSE(FindByName(name));
        EXPECT_NEAR(game.Feet().y, 0, 0.05);
        for (const char* button : {"Drop", "Shoot", "Throw"}) EXPECT_FALSE(game.CanTap(button)) << button;
        game.Tap("Jump");
        EXPECT_GT(Peak(1), 1.5);
    }
}

TEST_F(Words, ThingsAppearOnDudesSideOfAGate) {
    // The gate stands one unit to his right, so a row of three keys centred on him could reach
    // past it. Each key must stay left of Start + 0.6.
    Open([](Level& yard) { AddGate(yard, {Start + 1, 0}); });
    game.Type("tatlong susi");
    for (const Object* key : All("Susi(Clone)")) EXPECT_LT(key->Position().x, Start + 0.6);
}

}  // namespace
}  // namespace salita
