#include "Support/WebPacks.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "Engine/Engine.h"

namespace salita {

WebPacks::WebPacks() {
    std::ifstream file(PACKS_FILE);
    const auto table = nlohmann::json::parse(file);
    for (const auto& group : table.at("groups")) {
        groups.push_back({group.at("name").get<std::string>(), group.at("scenes").get<std::vector<std::string>>(),
                          group.at("files").get<std::vector<std::string>>()});
    }
}

std::string WebPacks::GroupOf(std::string_view asset) const {
    const std::string name(asset);
    for (const Group& group : groups) {
        for (const std::string& pattern : group.files) {
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return group.name;
        }
    }
    return "common";
}

std::vector<std::string> WebPacks::GroupsNeededBy(std::string_view scene) const {
    const auto own = std::ranges::find_if(
        groups, [&](const Group& group) { return std::ranges::find(group.scenes, scene) != group.scenes.end(); });
    if (own == groups.end()) return {};
    // The title's, the sign-in's and the common pack come in turn; a level needs all three and its own.
    const auto common = std::ranges::find(groups, "common", &Group::name);
    std::vector<std::string> needed;
    for (auto group = groups.begin(); group <= std::min(own, common); ++group) needed.push_back(group->name);
    if (own > common) needed.push_back(own->name);
    return needed;
}

std::vector<std::string> WebPacks::MissingPictures(const Engine& engine, std::string_view scene) const {
    const auto needed = GroupsNeededBy(scene);
    std::vector<std::string> missing;
    if (needed.empty()) return missing;
    for (const PictureFile& picture : engine.PicturesInUse()) {
        const std::string asset = "Art/" + picture.sprite.Name();
        if (std::ranges::find(needed, GroupOf(asset)) == needed.end()) missing.push_back(asset);
    }
    return missing;
}

std::vector<std::string> PackWatch::AfterFrame(const Engine& engine, const std::string& scene) {
    std::vector<std::string> found;
    if (++frames % 15 != 0) return found;
    for (const std::string& picture : packs.MissingPictures(engine, scene)) {
        if (std::string entry = scene + ": " + picture; missing.insert(entry).second) found.push_back(std::move(entry));
    }
    return found;
}

}  // namespace salita
