/*
 * Loads the packing rules into two tables, one of groups with their scenes and needs, the other
 * from asset to group and sharpness, and compares them with the pictures an engine has in use. The
 * watch repeats that comparison during play and reports each pair of scene and picture once.
 */
#include "Support/WebPacks.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "Engine/Engine.h"

namespace salita {

WebPacks::WebPacks() {
    std::ifstream file(PACKS_FILE);
    // Both `parse` and `at` throw, so a missing file or key stops construction instead of leaving
    // half-filled tables.
    const auto rules = nlohmann::json::parse(file);
    for (const auto& group : rules.at("groups")) {
        groups.push_back({group.at("name").get<std::string>(), group.at("scenes").get<std::vector<std::string>>(),
                          group.at("needs").get<std::vector<std::string>>()});
    }
    for (const auto& [name, pack] : rules.at("packs").items()) {
        for (const auto& entry : pack.at("files")) {
            // An asset listed in several packs keeps the entry read last.
            packOf[entry.at(0).get<std::string>()] = {pack.at("group").get<std::string>(),
                                                      pack.at("sharp").get<bool>()};
        }
    }
    sharpScaleAbove = rules.at("sharp").at("scale above").get<float>();
}

std::string WebPacks::GroupOf(const std::string& asset) const {
    const auto found = packOf.find(asset);
    return found == packOf.end() ? "" : found->second.first;
}

bool WebPacks::IsSharpCopy(const std::string& asset) const {
    const auto found = packOf.find(asset);
    return found != packOf.end() && found->second.second;
}

std::vector<std::string> WebPacks::GroupsNeededBy(std::string_view scene) const {
    const auto own = std::ranges::find_if(
        groups, [&](const Group& group) { return std::ranges::find(group.scenes, scene) != group.scenes.end(); });
    return own == groups.end() ? std::vector<std::string>{} : own->needs;
}

std::vector<std::string> WebPacks::MissingPictures(const Engine& engine, std::string_view scene) const {
    const auto needed = GroupsNeededBy(scene);
    std::vector<std::string> missing;
    // A scene of no group waits for nothing, so nothing is reported for it; without this, every
    // picture would be.
    if (needed.empty()) return missing;
    for (const PictureFile& picture : engine.PicturesInUse()) {
        const std::string asset = "Art/" + picture.sprite.Name();
        // Looks up the `@1x` copy, so sharp copies play no part. A picture in no pack has the
        // group "" and is reported too, unless the needs list that name.
        if (std::ranges::find(needed, GroupOf(asset + "@1x.png")) == needed.end()) missing.push_back(asset);
    }
    return missing;
}

std::vector<std::string> PackWatch::AfterFrame(const Engine& engine, const std::string& scene) {
    std::vector<std::string> found;
    // The first look comes on the 15th call; a picture shown only between looks goes unnoticed.
    if (++frames % 15 != 0) return found;
    for (const std::string& picture : packs.MissingPictures(engine, scene)) {
        // The set takes a copy and says whether it was new, so the string can then be moved into
        // the result.
        if (std::string entry = scene + ": " + picture; missing.insert(entry).second) found.push_back(std::move(entry));
    }
    return found;
}

}  // namespace salita
