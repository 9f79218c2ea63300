#include "Support/SceneAssets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Core/Assets.h"
#include "Engine/Engine.h"
#include "Engine/Scene.h"
#include "Ui/Label.h"
#include "Ui/TextInput.h"

namespace salita::SceneAssets {
namespace {

struct Notes {
    std::mutex mutex;
    std::set<std::string> opened;  // since the last frame, on any thread
    std::map<std::string, std::set<std::string>> byScene;
};

/// An asset as the packs name it: a picture without its density.
std::string Stem(std::string_view asset) {
    for (const std::string_view density : {"@1x.png", "@2x.png"}) {
        if (asset.ends_with(density)) asset.remove_suffix(density.size());
    }
    return std::string(asset);
}

Notes* notes = nullptr;  // while the tests note them

class Writer : public testing::Environment {
public:
    explicit Writer(std::string file) : file(std::move(file)) {}

    void SetUp() override {
        static Notes all;
        notes = &all;
        // A picture is noted where its size is first read, as a scene makes it, and again wherever it is shown; a font
        // wherever its letters are.
        WatchAssets([](std::string_view name) {
            if (name.starts_with("Fonts/")) return;
            const std::scoped_lock lock(notes->mutex);
            notes->opened.insert(Stem(name));
        });
    }

    void TearDown() override {
        const std::scoped_lock lock(notes->mutex);
        std::ofstream(file) << nlohmann::json(notes->byScene).dump(1);
    }

private:
    std::string file;
};

[[maybe_unused]] const bool isWatching = [] {
    const char* file = std::getenv("SALITA_SCENE_ASSETS");
    if (file == nullptr || *file == '\0') return false;
    testing::AddGlobalTestEnvironment(new Writer(file));
    return true;
}();

}  // namespace

void GameStarted() {
    if (notes == nullptr) return;
    const std::scoped_lock lock(notes->mutex);
    // Pictures looked at between two tests' games are no scene's.
    std::erase_if(notes->opened, [](const std::string& asset) { return asset.starts_with("Art/"); });
    notes->byScene[""].merge(notes->opened);
    notes->opened.clear();
}

void AfterFrame(const Engine& engine) {
    if (notes == nullptr) return;
    const std::scoped_lock lock(notes->mutex);
    auto& assets = notes->byScene[ActiveSceneName()];
    assets.merge(notes->opened);
    notes->opened.clear();
    for (const PictureFile& picture : engine.PicturesInUse()) assets.insert("Art/" + picture.sprite.Name());
    // A font is opened once in all, for the first scene that shows its letters: it is noted for each that does.
    for (const Label* label : FindAll<Label>()) assets.emplace(Font::File(label->font.isBold));
    for (const TextInput* input : FindAll<TextInput>()) assets.emplace(Font::File(input->font.isBold));
}

}  // namespace salita::SceneAssets
