// In a browser a scene opens once its packs have come (App/Web/packs.json), and a picture from a pack that has not
// come yet stops the game. Every picture that a scene shows must be in those packs, also what it shows only after a
// while, or when played at random.

#include "Support/WebPacks.h"

#include <set>

#include "Graphics/PictureReader.h"
#include "SceneList.h"
#include "Support/Playtest.h"

namespace salita {
namespace {

using testing::IsEmpty;

TEST(WebPacks, EachSceneLeftAloneShowsOnlyPicturesOfThePacksThatItWaitsFor) {
    const WebPacks packs;
    ASSERT_EQ(packs.GroupsNeededBy("MainMenuScene"), std::vector<std::string>{"title"});
    ASSERT_EQ(packs.GroupsNeededBy("Level2.1_FelyBackyard"),
              (std::vector<std::string>{"title", "signin", "common", "level2"}));
    for (const SceneEntry& entry : AllScenes()) {
        if (packs.GroupsNeededBy(entry.name).empty()) continue;
        SCOPED_TRACE(entry.name);
        Playtest game;
        game.takesScreenshots = false;
        game.log.Allow("The school");
        game.log.Allow("No ChapterRunManager was found.");  // a scene that a chapter leads to, opened alone
        game.StartAsNewStudent();
        game.Open(entry.name);
        // Long enough for the title's word tricks to come round, and for a level's first panels.
        std::set<std::string> missing;
        for (int step = 0; step < 100 && ActiveSceneName() == entry.name; ++step) {
            for (auto& picture : packs.MissingPictures(game.GetEngine(), entry.name)) missing.insert(picture);
            game.Run(0.25f);
        }
        EXPECT_THAT(missing, IsEmpty());
    }
}

// The page fetches a picture's sharp copy only where the game draws it, or the game would stop there for good.
TEST(WebPacks, ThePagesRuleForSharpCopiesIsTheGames) {
    const WebPacks packs;
    const float scale = packs.SharpScaleAbove();
    for (const Sprite sprite : {Sprite("Screens/title"), Sprite("Icons/back"), Sprite("Characters/dude-idle-1")}) {
        SCOPED_TRACE(sprite.Name());
        const std::string asset = "Art/" + sprite.Name();
        ASSERT_NE(packs.GroupOf(asset + "@2x.png"), "");
        const bool isDrawnSharpOnEveryScreen = PictureFile::For(sprite, scale).density == 2;
        EXPECT_EQ(packs.IsSharpCopy(asset + "@2x.png"), !isDrawnSharpOnEveryScreen);
        EXPECT_EQ(PictureFile::For(sprite, scale + 0.01f).density, 2);
        EXPECT_FALSE(packs.IsSharpCopy(asset + "@1x.png"));
    }
    EXPECT_EQ(PictureFile::For(Sprite("Screens/title"), scale).density, 1) << "a large picture";
    EXPECT_EQ(PictureFile::For(Sprite("Icons/back"), 1).density, 2) << "a small one";
}

}  // namespace
}  // namespace salita
