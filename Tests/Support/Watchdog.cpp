/*
 * Checks a running playtest for states that a player could not go on from, and fails it at the
 * first one found. Wall crossings are checked on every frame, files every 300 frames and the rest
 * every sixth. Conditions that may rightly hold for a moment are timed by spells, which keep their
 * start between calls, so a breach is reported only once it has lasted. The checks on things and
 * laundry share one test of what is out of reach.
 */
#include "Support/Watchdog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Level1/SinampayCollectible.h"
#include "Gameplay/Level1/SinampayItem.h"
#include "Gameplay/Level2/CleaningTool.h"
#include "Gameplay/Level2/TrashItem.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Graphics/Camera.h"
#include "Physics/Body.h"
#include "Physics/Physics.h"
#include "StudentSystem/StudentFiles.h"
#include "Support/LayoutAudit.h"

namespace salita {
namespace {

constexpr int FramesPerLook = 6;
constexpr int FramesPerReading = 300;

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The projection counts only solid colliders, so a trigger on the ground layer does not bury
// anything.
bool IsInGround(Vec2 point) {
    return std::ranges::count(Physics::OverlapPoint(point, Layer::Ground), false, &Collider::isTrigger) > 0;
}

/// Between the four outer walls.
bool IsInTheWorld(Vec2 point) {
    // Needs an "Outer walls" object with at least one collider. A point within a wall counts as
    // outside: with side walls at 0 to 1 and 99 to 100, x = 50 is in the world and x = 0.5 is not.
    const auto walls = FindByName("Outer walls")->GetAllInChildren<Collider>();
    Rect all = walls.front()->Bounds();
    for (const Collider* wall : walls) {
        const Rect bounds = wall->Bounds();
        if (bounds.Contains(point)) return false;
        all.min = {std::min(all.min.x, bounds.min.x), std::min(all.min.y, bounds.min.y)};
        all.max = {std::max(all.max.x, bounds.max.x), std::max(all.max.y, bounds.max.y)};
    }
    return all.Contains(point);
}

/// Typing its word again gives no second one.
bool IsIrreplaceable(const Body& thing) {
    using enum HeldToolType;
    constexpr HeldToolType OnlyOneOf[] = {Shovel, TreeSeed, Water, Jar, Axe};
    const auto* tool = thing.Get<PanungkitTool>();
    return (tool && std::ranges::count(OnlyOneOf, tool->toolType) > 0) || thing.Get<CleaningTool>() ||
           thing.Get<TrashItem>() || thing.Get<SinampayItem>();
}

/// Solid all the way up and down from this point.
bool IsShutAt(Vec2 point) {
    // Samples every half unit upwards, then downwards, until the world ends; one open sample means
    // there is a way through. From a point outside the world neither loop runs, and the answer is
    // true.
    for (const float step : {0.5f, -0.5f}) {
        for (Vec2 at = point; IsInTheWorld(at); at.y += step) {
            if (!IsInGround(at)) return false;
        }
    }
    return true;
}

/// Buried, down a chasm, or so far behind a shut way that no finger could drag it back.
bool IsLost(Vec2 thing, Vec2 dude) {
    constexpr float InView = 9;
    if (!IsInTheWorld(thing) || IsInGround(thing) || !Physics::OverlapPoint(thing, Layer::Depths).empty()) return true;
    // Tries a column just inside the left edge of each ground collider, and only to the right of
    // Dude. With Dude at 10 and a wall starting at 20, the column is 20.1: if it is shut, a thing
    // at 29.2 is lost, but one at 29 is still within 9 units of it.
    return std::ranges::any_of(FindAll<Collider>(), [&](const Collider* wall) {
        if (wall->layer != Layer::Ground) return false;
        const float x = wall->Bounds().min.x + 0.1f;
        return dude.x < x && x + InView < thing.x && IsShutAt({x, dude.y});
    });
}

/// Switched on, in the simulation, and where a finger or Dude can still reach it.
bool CanStillBeGot(const Component& thing, Vec2 dude) {
    const auto* body = thing.Owner().GetInParents<Body>();
    return thing.Owner().IsActive() && (!body || body->simulated) && !IsLost(thing.Owner().Position(), dude);
}

}  // namespace

Object* FindDude() {
    return FindByTag(PlayerTag, Search::Everything);
}

// Asks what a touch at the centre of the jump button would hit. A panel lying over it makes the
// answer another widget, or none.
bool IsAtTheControls() {
    const Object* jump = FindByName("Jump");
    const Widget* widget = jump ? jump->Get<Widget>() : nullptr;
    return widget && PointerRouter::WidgetAt(widget->Bounds().Centre()) == widget;
}

void Watchdog::Check() {
    const long frame = game.GetEngine().runtime.FrameCount();
    if (frame % FramesPerReading == 0) CheckFiles();
    Object* dude = FindDude();
    // Runs before the early return below, because a line drawn over several frames could cut
    // through a wall that he had jumped over.
    if (dude) CheckWalls(*dude);
    if (frame % FramesPerLook != 0) return;

    for (const Body* body : FindAll<Body>()) {
        if (!IsFinite(body->Position()) || !IsFinite(body->velocity)) Blame(body->Owner(), "is nowhere");
    }
    // The outer walls tell a level from the other screens, where having no Dude is normal.
    if (!dude && FindByName("Outer walls")) game.Fail("Dude is gone");

    const bool isStopped = Time::Scale() == 0 || (dude && !dude->Get<PlayerMovement>()->IsRunning());
    // In a level a stop counts only while the controls are uncovered, since a panel over them
    // explains it. Real time is used because the game's own clock cannot measure a stop.
    if (frozen.Exceeds(1, isStopped && (!dude || IsAtTheControls()), Time::RealNow()))
        game.Fail("the game is frozen with no panel to close");
    if (unpaused.Exceeds(0.5, FindByName("Pause menu") && Time::Scale() > 0, Time::RealNow()))
        game.Fail("the game runs on behind the pause menu");
    if (dude && dude->IsActive()) CheckPlaces(*dude);
}

void Watchdog::CheckPlaces(const Object& dude) {
    const Vec2 at = dude.Position();
    const Rect view = Screen::Current().Canvas().Grown(Screen::PixelsPerUnit);
    if (!IsInTheWorld(at)) Blame(dude, "has left the world");
    // Timed by the game's clock, unlike the freeze, so that a pause does not use up the half
    // second.
    if (buried.Exceeds(0.5, IsInGround(at), Time::Now())) Blame(dude, "is inside the ground");
    if (unseen.Exceeds(2, !view.Contains(Camera::Main()->WorldToScreen(at)), Time::Now()))
        Blame(dude, "is out of sight");

    auto things = FindAll<Body>();
    // Leaves only loose, simulated, irreplaceable things that are lost. They share one spell,
    // which runs on while at least one is lost, even if it is not the same one; the list is never
    // empty when the spell reports.
    std::erase_if(things, [&](const Body* thing) {
        return !thing->simulated || thing->Owner().Parent() || !IsIrreplaceable(*thing) ||
               !IsLost(thing->Position(), at);
    });
    if (lost.Exceeds(3, !things.empty(), Time::Now())) Blame(things.front()->Owner(), "is lost for good");
    CheckTheGoalIsInReach(at);
}

/// Aling Linda's laundry: what has been collected, with what can still be, makes up what she asks for.
void Watchdog::CheckTheGoalIsInReach(Vec2 dude) {
    const auto* manager = FindFirst<PuzzleManager>();
    const auto laundry = FindAll<SinampayCollectible>(Search::Everything);
    if (!manager || laundry.empty() || manager->IsPuzzleSolved()) return;

    // With 5 wanted, 2 collected and 2 within reach, 4 < 5 and the level is hopeless once that has
    // lasted over a second.
    const auto toGet = std::ranges::count_if(laundry, [&](const auto* piece) { return CanStillBeGot(*piece, dude); });
    const int collected = manager->CollectedSinampay(), wanted = manager->requiredSinampay;
    if (hopeless.Exceeds(1, collected + toGet < wanted, Time::Now()))
        game.Fail(fmt::format("the level can no longer be won: {} of {} pieces of laundry collected, {} still to get",
                              collected, wanted, toGet));
}

/// Onward only: a respawn may well take him back through a wall.
void Watchdog::CheckWalls(Object& dude) {
    // If nobody was followed before, the line starts and ends at the same place, so a first
    // sighting never counts as a crossing.
    const Vec2 at = dude.Position(), from = std::exchange(followed, dude) ? lastClearPlace : at;
    // Keeps the last clear place while he is in the ground, so that a passage taking several
    // frames is still judged from one side to the other.
    if (IsInGround(at)) return;
    lastClearPlace = at;
    if (at.x <= from.x) return;
    for (const auto& hit : Physics::RayCastAll(from, at - from, Distance(from, at))) {
        const Collider& wall = *hit.collider;
        const Rect bounds = wall.Bounds();
        const bool stopsHim = !wall.isTrigger && !wall.isOneWay && wall.CanMeet(*dude.Get<Collider>());
        // For a wall from 10 to 11, going from 9.8 to 11.2 is across. The height test below then
        // lets him off if either end of the move was at or above the wall's top.
        const bool isAcross = from.x < bounds.min.x && bounds.max.x < at.x;
        if (stopsHim && isAcross && !wall.Owner().IsAtOrUnder(dude) && std::max(from.y, at.y) < bounds.max.y)
            Blame(dude, "went through " + wall.Owner().Root().name);
    }
}

// One false reading clears the start. With a limit of 1 and a start at 10.0, the answer is still
// false at 11.0 and true at 11.1.
bool Watchdog::Spell::Exceeds(double seconds, bool holds, double now) {
    since = holds ? std::optional(since.value_or(now)) : std::nullopt;
    return since && now - *since > seconds;
}

void Watchdog::Blame(const Object& object, std::string_view what) {
    game.Fail(fmt::format("'{}' {}, at ({}, {})", object.name, what, object.Position().x, object.Position().y));
}

void Watchdog::CheckFiles() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Folder())) {
        if (entry.path().extension() == ".json" && !nlohmann::json::accept(std::ifstream(entry.path())))
            game.Fail(entry.path().string() + " is damaged");
    }
    // The index is read for the current guardian, so without one the check ends with the JSON
    // syntax. With one, each listed student must also load through the game's own reader.
    if (StudentFiles::GetCurrentGuardianUid().empty()) return;
    for (const auto& [id] : StudentFiles::LoadIndex().students) {
        if (!StudentFiles::LoadStudentFile(id)) game.Fail(fmt::format("the file of '{}' cannot be read", id));
    }
}

}  // namespace salita
