#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace salita {

class Engine;

/// The groups of scenes whose files the web game fetches together (App/Web/packs.json). In a browser a scene opens
/// once the packs of its own group and of those before it have come, so a picture that it shows from any other pack
/// stops the game there whenever that pack has not come yet.
class WebPacks {
public:
    WebPacks();

    /// The groups whose packs a scene waits for; none for a scene of no group.
    std::vector<std::string> GroupsNeededBy(std::string_view scene) const;

    /// The pictures that the engine has in use, for the scene that it shows, which those packs lack.
    std::vector<std::string> MissingPictures(const Engine& engine, std::string_view scene) const;

private:
    /// The group whose pack holds the asset: the first that lists it, or "common".
    std::string GroupOf(std::string_view asset) const;

    struct Group {
        std::string name;
        std::vector<std::string> scenes;
        std::vector<std::string> files;  // asset names without their density, or patterns with *
    };
    std::vector<Group> groups;
};

/// Looks, every few frames of play, at what the open scene shows, and keeps each picture that its packs lack.
class PackWatch {
public:
    /// Call it after each frame; it gives what it has found for the first time, as "scene: picture".
    std::vector<std::string> AfterFrame(const Engine& engine, const std::string& scene);

    const std::set<std::string>& Missing() const { return missing; }

private:
    const WebPacks packs;
    int frames = 0;
    std::set<std::string> missing;
};

}  // namespace salita
