#include "Support/Watchdog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Graphics/Camera.h"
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

bool IsInGround(Vec2 point) {
    return std::ranges::count(Physics::OverlapPoint(point, Layer::Ground), false, &Collider::isTrigger) > 0;
}

/// Between the four outer walls.
bool IsInTheWorld(Vec2 point) {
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

}  // namespace

Object* FindDude() {
    return FindByTag(PlayerTag, Search::Everything);
}

bool IsAtTheControls() {
    const Object* jump = FindByName("Jump");
    const Widget* widget = jump ? jump->Get<Widget>() : nullptr;
    return widget && PointerRouter::WidgetAt(widget->Bounds().Centre()) == widget;
}

void Watchdog::Check() {
    const long frame = game.GetEngine().runtime.FrameCount();
    if (frame % FramesPerReading == 0) CheckFiles();
    Object* dude = FindDude();
    if (dude) CheckWalls(*dude);
    if (frame % FramesPerLook != 0) return;

    for (const Body* body : FindAll<Body>()) {
        if (!IsFinite(body->Position()) || !IsFinite(body->velocity)) game.Fail(body->Name() + " is nowhere");
    }
    if (!dude && FindByName("Outer walls")) game.Fail("Dude is gone");
    const bool isStopped = Time::Scale() == 0 || (dude && !dude->Get<PlayerMovement>()->IsRunning());
    Tolerate("the game is frozen with no panel to close", isStopped && (!dude || IsAtTheControls()), 1,
             Time::RealNow());
    Tolerate("the game runs on behind the pause menu", FindByName("Pause menu") && Time::Scale() > 0, 0.5,
             Time::RealNow());
    if (dude) CheckDude(*dude);
}

void Watchdog::CheckDude(const Object& dude) {
    const Vec2 at = dude.Position();
    if (!IsInTheWorld(at)) game.Fail(fmt::format("Dude has left the world, for ({}, {})", at.x, at.y));
    Tolerate("Dude is inside the ground", dude.IsActive() && IsInGround(at), 0.5, Time::Now());

    const Rect view = Screen::Current().Canvas().Grown(Screen::PixelsPerUnit);
    Tolerate("Dude is out of sight", dude.IsActive() && !view.Contains(Camera::Main()->WorldToScreen(at)), 2,
             Time::Now());
}

/// Onward only: a respawn may well take him back through a wall.
void Watchdog::CheckWalls(Object& dude) {
    const Vec2 at = dude.Position(), from = std::exchange(followed, dude) ? lastClearPlace : at;
    if (IsInGround(at)) return;
    lastClearPlace = at;
    if (at.x <= from.x) return;
    for (const auto& hit : Physics::RayCastAll(from, at - from, Distance(from, at))) {
        const Collider& wall = *hit.collider;
        const Rect bounds = wall.Bounds();
        const bool stopsHim = !wall.isTrigger && !wall.isOneWay && wall.CanMeet(*dude.Get<Collider>());
        const bool isAcross = from.x < bounds.min.x && bounds.max.x < at.x;
        if (stopsHim && isAcross && !wall.Owner().IsAtOrUnder(dude) && std::max(from.y, at.y) < bounds.max.y)
            game.Fail(fmt::format("Dude went through '{}' to ({}, {})", wall.Owner().Root().name, at.x, at.y));
    }
}

void Watchdog::Tolerate(std::string_view what, bool isSo, double seconds, double clock) {
    if (!isSo) {
        soSince.erase(what);
    } else if (clock - soSince.emplace(what, clock).first->second > seconds) {
        const Vec2 at = FindDude() ? FindDude()->Position() : Vec2{};
        game.Fail(fmt::format("{} at ({}, {})", what, at.x, at.y));
    }
}

void Watchdog::CheckFiles() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Folder())) {
        if (entry.path().extension() == ".json" && !nlohmann::json::accept(std::ifstream(entry.path())))
            game.Fail(entry.path().string() + " is damaged");
    }
    if (StudentFiles::GetCurrentGuardianUid().empty()) return;
    for (const auto& [id] : StudentFiles::LoadIndex().students) {
        if (!StudentFiles::LoadStudentFile(id)) game.Fail(fmt::format("the file of '{}' cannot be read", id));
    }
}

}  // namespace salita
