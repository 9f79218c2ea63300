/*
 * Assembles a place's scenery, with a table row choosing its pictures, its ground and its sound.
 * The pieces share one sorting layer and are added from back to front: sky, landmark, clouds, the
 * cave's roof, the far skyline, then the near one. The sky is a child of the camera and so moves
 * with it. The other layers follow the camera by a share of its way, and the larger the share, the
 * farther off they seem.
 */
#include "Kits/World/Backdrops.h"

#include <fmt/core.h>

#include "Effects/CloudLoopSprite.h"
#include "Effects/ParallaxLayer.h"
#include "Kits/SoundPlayers.h"
#include "Kits/World/Pictures.h"

namespace salita {
namespace {

struct Place {
    const char* name;
    const char* ground;
    bool hasClouds;
};

// In the order of Backdrop.
constexpr Place Places[] = {
    {"town", "grass", true},     {"cove", "sand", true},        {"dusk", "road", false},   {"village", "grass", true},
    {"backyard", "grass", true}, {"bald-forest", "dry", false}, {"mound", "night", false}, {"grove", "moss", false},
    {"gorge", "moss", false},    {"cave", "rock", false},       {"summit", "peak", false},
};

constexpr float FarLeft = -40, FarRight = 120;  // more than any level scrolls

/// Its origin is the middle of the screen while the camera is at the home view.
Object& AddLayer(Scene& scene, Object& camera, std::string name, float share) {
    // With a share of 0.9 and a camera 10 to the right of the home view, the layer starts 9 to the
    // right, and so appears 1 to the left on the screen.
    Object& layer = scene.Add(std::move(name), Lerp(HomeView, camera.Position(), share));
    auto& parallax = layer.Add<ParallaxLayer>();
    parallax.cameraTransform = camera;
    parallax.parallaxEffect = share;
    return layer;
}

void AddSky(Object& camera, const std::string& sprite) {
    // Centred on the camera, hence the same reach on both sides. Above the picture, its topmost
    // 0.5% is stretched up to 40, starting 0.05 lower so that no seam shows.
    AddStretched(camera, sprite, {{FarLeft, -5}, {-FarLeft, 5}}, Depth::Backdrop);
    AddStretched(camera, sprite, {{FarLeft, 4.95f}, {-FarLeft, 40}}, Depth::Backdrop).region = {{0, 0.995f}, {1, 1}};
}

/// A skyline that repeats, with its lowest colour drawn on downward.
void AddSkyline(Object& layer, const std::string& sprite, float bottom, float apron) {
    // The apron is a tiny patch from near the picture's lower edge, stretched wide. It reaches
    // 0.03 above `bottom`, into the tiles, so that no gap opens between them.
    const Rect below{{FarLeft, bottom - apron}, {FarRight, bottom + 0.03f}};
    AddStretched(layer, sprite, below, Depth::Backdrop).region = {{0.5f, 0.004f}, {0.502f, 0.01f}};
    AddTiled(layer, sprite, {{FarLeft, bottom}, {FarRight, bottom + Sprite(sprite).WorldSize().y}}, Depth::Backdrop);
}

void AddClouds(Object& layer) {
    constexpr Vec2 Starts[] = {{-6.5f, 2.7f}, {-0.5f, 3.9f}, {3, 1.4f}, {8.5f, 3}, {14, 2}, {19, 4.4f}};
    for (int number = 0; const Vec2 start : Starts) {
        // Runs 0, 1, 2 and round again, so clouds with the same picture also share a speed: 0.12,
        // 0.17 or 0.22.
        const int kind = number++ % 3;
        Object& cloud = layer.AddChild("Cloud", start);
        AddPicture(cloud, fmt::format("Backdrops/cloud-{}", kind + 1), {Depth::Backdrop});
        auto& drift = cloud.Add<CloudLoopSprite>();
        drift.moveSpeed = 0.12f + 0.05f * static_cast<float>(kind);
        drift.leftLimit = -14;
        drift.rightReset = 24;
    }
}

}  // namespace

// The enum's value is the index, so a new backdrop needs its row at the same position in Places.
std::string_view GroundOf(Backdrop backdrop) {
    return Places[static_cast<int>(backdrop)].ground;
}

void AddBackdrop(Scene& scene, Object& camera, Backdrop backdrop) {
    const Place& place = Places[static_cast<int>(backdrop)];
    const auto picture = [&](const char* part) { return fmt::format("Backdrops/{}-{}", place.name, part); };

    AddSky(camera, picture("sky"));
    Object& landmark = AddLayer(scene, camera, "Landmark", 0.93f);
    AddPicture(landmark.AddChild("Picture", {2.4f, -2.72f}), picture("landmark"), {Depth::Backdrop, Pivot::Foot});
    if (place.hasClouds) AddClouds(AddLayer(scene, camera, "Clouds", 0.9f));
    if (backdrop == Backdrop::Cave) {
        // A skyline upside down: the tiles hang from 5.02 to 2.25, and a patch from near their
        // upper edge is stretched on upward.
        Object& roof = AddLayer(scene, camera, "Far roof", 0.88f);
        AddTiled(roof, picture("roof"), {{FarLeft, 2.25f}, {FarRight, 5.02f}}, Depth::Backdrop);
        AddStretched(roof, picture("roof"), {{FarLeft, 5}, {FarRight, 40}}, Depth::Backdrop).region = {
            {0.5f, 0.99f}, {0.502f, 0.996f}};
    }
    AddSkyline(AddLayer(scene, camera, "Far", 0.86f), picture("far"), -2.92f, 4);
    Object& near = AddLayer(scene, camera, "Near", 0.66f);
    const bool isDeep = backdrop == Backdrop::Summit;  // its camp looks into the clouds from far below
    AddSkyline(near, picture("near"), -3.2f, isDeep ? 2.2f : 40);
    // At the summit, the first apron ends at -3.2 - 2.2 = -5.4, just below the top of a second
    // skyline's apron at -5.27. The shift of 6 keeps the two rows of shapes from lining up.
    if (isDeep) AddSkyline(near.AddChild("Lower", {-6, 0}), picture("near"), -5.3f, 40);

    AddAmbience(scene, place.name);
}

}  // namespace salita
