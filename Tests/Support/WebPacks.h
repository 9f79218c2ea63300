#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace salita {

class Engine;

/// The groups of scenes whose files the web game fetches together, as Tools/web-pack lays out their packs and writes
/// their rules (from App/Web/packs.json). In a browser a scene opens once the packs of the groups that it waits for
/// have come, so a picture that it shows from any other pack stops the game there whenever that pack has not come yet.
class WebPacks {
public:
    WebPacks();

    /// The groups whose packs a scene waits for; none for a scene of no group.
    std::vector<std::string> GroupsNeededBy(std::string_view scene) const;

    /// The pictures that the engine has in use, for the scene that it shows, which those packs lack.
    std::vector<std::string> MissingPictures(const Engine& engine, std::string_view scene) const;

    /// The rule by which the page fetches the sharp copies: for a screen of more device pixels to a canvas pixel.
    float SharpScaleAbove() const { return sharpScaleAbove; }

    /// The group whose packs hold the asset (a picture with its density: `Art/name@1x.png`), or "" for none.
    std::string GroupOf(const std::string& asset) const;

    /// Whether the asset is in a pack of sharp copies, which only a dense screen fetches.
    bool IsSharpCopy(const std::string& asset) const;

private:
    struct Group {
        std::string name;
        std::vector<std::string> scenes;
        std::vector<std::string> needs;
    };
    std::vector<Group> groups;
    std::map<std::string, std::pair<std::string, bool>, std::less<>> packOf;  // asset: its group, and if sharp
    float sharpScaleAbove = 0;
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
