/*
 * Builds the map scene: an island that pans and zooms, a marker for each stop, a message line and
 * a story video panel that starts hidden. For each stop it fills the matching entry in the
 * manager's levels with a video name, a lock picture and a button, and wires the click to that
 * level's own method. Completion is read while the scene is built, so the gold markers and Dude's
 * place reflect that moment.
 */
#include "Effects/PulseAndFloatEffect.h"
#include "Kits/Interface/Page.h"
#include "Kits/Interface/VideoPanel.h"
#include "Kits/SoundPlayers.h"
#include "Screens/FrontScreens.h"
#include "StudentSystem/Chapters.h"
#include "StudentSystem/MapPinchZoom.h"
#include "StudentSystem/MapSceneManager.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita {
namespace {

// `open` points to a member function because the manager has a separate method for each level, so
// a click needs no level number.
struct Stop {
    std::string place;
    Vec2 at;  // from the middle of the map
    void (MapSceneManager::*open)();
};

// The order is the level number: the entry at index 0 is level 1. Moving an entry would tie its
// marker to another level's completion and video.
const Stop Stops[] = {
    {"Ang Bayan", {-440, -166}, &MapSceneManager::OpenLevel1},
    {"Punso ni Nuno", {-210, 112}, &MapSceneManager::OpenLevel2},
    {"Ang Balete", {60, -146}, &MapSceneManager::OpenLevel3},
    {"Ang Kuweba", {330, -66}, &MapSceneManager::OpenLevel4},
    {"Ang Tuktok", {440, 214}, &MapSceneManager::OpenLevel5},
};

/// The island, in a view that pans and zooms.
Object& AddIsland(Object& page) {
    Object& sea = AddBox(page, "Sea", Whole, {Theme::Blue});
    Object& island = AddImage(sea, "Screens/map", {}).Owner();
    auto& view = sea.Add<ScrollView>();
    view.content = island.Get<Widget>();
    view.horizontal = true;
    // Pinching and scrolling act on the same content widget, and the markers are children of the
    // island, so they move along with it.
    auto& zoom = sea.Add<MapPinchZoom>();
    zoom.viewport = sea.Get<Widget>();
    zoom.content = view.content;
    return island;
}

/// Gold with a star once completed.
Object& AddStop(Object& island, int number, bool isCompleted, MapSceneManager& map) {
    const Stop& stop = Stops[number - 1];
    // The plate's top is 44 below the stop and the marker's bottom 51 below it, so the two overlap
    // by 7. The plate is made first and the marker after it.
    Object& plate = AddBox(island, "Place", {.at = stop.at - Vec2{0, 68}, .size = {208, 48}}, Theme::Pill);
    AddLabel(plate, "Name", stop.place, Inset(10, 0, 10, 0), {Theme::Small});

    Object& marker = AddBox(island, fmt::format("Level {}", number), {.at = stop.at, .size = {96, 102}},
                            Theme::ButtonFace(isCompleted ? Theme::Gold : Theme::Cream, 48));
    AddLabel(marker, "Number", std::to_string(number), Inset(0, 0, 0, 6), {Theme::Title});
    if (isCompleted) AddImage(marker, "Icons/star", {Anchor::TopRight, {-6, -10}, {52, 52}});

    // Level numbers start at 1 and the indexes at 0. `levels` must already have an entry for this
    // number, since nothing here adds one.
    MapSceneManager::Level& level = map.levels.at(number - 1);
    level.video = fmt::format("level-{}", number);
    level.lockImage = AddImage(marker, "Icons/lock", {Anchor::TopLeft, {2, -8}}).Owner();
    Hide(level.lockImage);
    level.button = marker.Add<Button>();
    OnClick(*level.button, map, stop.open);
    return marker;
}

void AddArrow(Object& marker) {
    auto& arrow = AddImage(marker, "Items/arrow-marker", {Anchor::Top, {0, 44}}).Owner().Add<PulseAndFloatEffect>();
    arrow.floatSpeed = 5;
    arrow.floatAmount = 8;
}

/// Dude waits at the first chapter that is not completed. The last has two levels, and both get its arrow.
void AddStops(Object& island, MapSceneManager& map) {
    // Zero means that no unfinished level has been met yet, as numbers start at 1. It is set once,
    // so Dude appears at the first unfinished stop, and not at all when everything is completed.
    int nextChapter = 0;
    for (int number = 1; number <= std::ssize(Stops); ++number) {
        const bool isCompleted = StudentAccountDatabase::HasCompletedLevel(number);
        Object& marker = AddStop(island, number, isCompleted, map);
        if (!isCompleted && nextChapter == 0) {
            nextChapter = number;
            AddIdler(island, "dude-idle", marker.local.position + Vec2{-88, -46}, 0.9f);
        }
        // This comes after `nextChapter` is set, so that the stop that sets it can match in the
        // same round.
        if (NormalizeChapterNumber(number) == nextChapter) AddArrow(marker);
    }
}

}  // namespace

void BuildMap(Scene& scene) {
    AddSoundPlayers(scene);
    AddAmbience(scene, "cove");
    Object& page = AddCanvas(scene, "Page");
    auto& map = page.Add<MapSceneManager>();

    AddStops(AddIsland(page), map);
    OnClick(AddBackButton(page, "Home", "home"), map, &MapSceneManager::GoBackHome);
    map.messageText = AddNotice(page, {Anchor::Bottom, {0, 54}, {860, 60}});

    // The panel is made after the island, the Home button and the notice, which places it last
    // among the page's children.
    const VideoPanel video = AddVideoPanel(page, "Story");
    Hide(&video.root);
    map.videoPanel = video.root;
    map.videoPlayer = video.player;
    map.mapIntroVideo = "map-intro";
    OnClick(AddSkipButton(video), map, &MapSceneManager::SkipVideo);
}

}  // namespace salita
