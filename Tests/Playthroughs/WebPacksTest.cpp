// In a browser a scene opens once its packs have come (App/Web/packs.json), and a picture from a pack that has not
// come yet stops the game. Every picture that a scene shows must be in those packs, also what it shows only after a
// while, or when played at random.

#include "Support/WebPacks.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "Core/Assets.h"
#include "Graphics/PictureReader.h"
#include "SceneList.h"
#include "Support/Playtest.h"

namespace salita {
namespace {

using testing::IsEmpty;

TEST(WebPacks, EachSceneLeftAloneShowsOnlyPicturesOfThePacksThatItWaitsFor) {
    const WebPacks packs;
    // A picture that a scene makes without showing it yet is read too, for its size, the first time that any scene
    // makes it: the scenes are opened in the order in which a player first meets them.
    std::mutex mutex;
    std::set<std::string> looked;
    const auto previous = WatchAssets([&](std::string_view name) {
        const std::scoped_lock lock(mutex);
        if (name.starts_with("Art/") && name.ends_with("@1x.png")) looked.emplace(name.substr(0, name.size() - 7));
    });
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
        {
            const std::scoped_lock lock(mutex);
            looked.clear();  // what the way there made
        }
        game.Open(entry.name);
        // Long enough for the title's word tricks to come round, and for a level's first panels.
        std::set<std::string> missing;
        for (int step = 0; step < 100 && ActiveSceneName() == entry.name; ++step) {
            for (auto& picture : packs.MissingPictures(game.GetEngine(), entry.name)) missing.insert(picture);
            std::set<std::string> made;
            {
                const std::scoped_lock lock(mutex);
                made.swap(looked);
            }
            const auto needed = packs.GroupsNeededBy(entry.name);
            for (const std::string& picture : made) {
                if (std::ranges::find(needed, packs.GroupOf(picture + "@1x.png")) == needed.end()) {
                    missing.insert(picture + " (made)");
                }
            }
            game.Run(0.25f);
        }
        EXPECT_THAT(missing, IsEmpty());
    }
    WatchAssets(previous);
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
