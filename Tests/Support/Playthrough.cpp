/*
 * Plays a level by looking at the world and pressing what a player could press. Movement goes
 * through Steer, which measures the gap to the goal every round and lets two Thumbs hold or
 * release the direction buttons; the methods around it choose the axes and whether to hop. Words
 * go through Type, and the things they bring are found by Newest and pulled by Drag. With a
 * child's pace set, Tap, Type and Drag also let game time pass, and the afterFrame hook books each
 * frame under the current kind in `now`.
 */
#include "Support/Playthrough.h"

#include "Core/Text.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Graphics/Camera.h"
#include "Kits/Play/Dude.h"
#include "Physics/Physics.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

constexpr float CloseEnough = 0.2f;
// Four seconds at 60 frames a second.
constexpr int FramesWithoutProgress = 240;

/// One thumb on one axis of the direction pad.
class Thumb {
public:
    Thumb(Playtest& playtest, const char* negativeButton, const char* positiveButton)
        : game(playtest), negative(negativeButton), positive(positiveButton) {}

    /// Presses toward closing `gap`, or lets go when it is closed.
    void Close(float gap) {
        const char* wanted = std::abs(gap) <= CloseEnough ? nullptr : gap < 0 ? negative : positive;
        if (wanted == held) return;
        // Turning round takes two calls: when the gap goes from 1 to -1, the first lifts "Right"
        // and the second presses "Left". A button that cannot be tapped leaves nothing held, so
        // the next call tries again.
        if (std::exchange(held, nullptr)) {
            game.Lift(finger);
        } else if (wanted && game.CanTap(wanted)) {
            finger = game.Hold(held = wanted);
        }
    }

private:
    Playtest& game;
    const char* negative;
    const char* positive;
    const char* held = nullptr;
    Playtest::Finger finger = 0;
};

bool IsAMove(std::string_view name) {
    return name == "Left" || name == "Right" || name == "Up" || name == "Down" || name == "Jump" || name == "Throw";
}

bool ClosesSomethingToRead(std::string_view name) {
    return name.starts_with("Close") || name.starts_with("Continue") || name == "Claim" || name == "Flip card" ||
           name == "Add to library";
}

}  // namespace

void Player::PlayAtAChildsPace(ChildPace childPace) {
    pace = childPace;
    // Takes the place of any earlier afterFrame hook. Frames outside Spend are booked as walking.
    afterFrame = [this] { spent[ActiveSceneName()][now] += Time::PhysicsStep; };
}

void Player::Spend(Spent kind, float seconds) {
    now = kind;
    Run(seconds);
    now = Spent::Walking;
}

// Hides Playtest::Tap but does not override it, so a call through a Playtest reference, or from
// Playtest::Fill, has no delay.
void Player::Tap(std::string_view name) {
    if (pace && !IsAMove(name)) {
        std::uniform_real_distribution<float> late(pace->quickestReaction, pace->slowestReaction);
        // Waits for the button before reading, so that the text counted is what came up with it.
        // At 12 characters a second, 60 characters take 5 s.
        if (!RunUntil([&] { return CanTap(name); }, 3)) Fail(fmt::format("no '{}' to tap", name));
        if (ClosesSomethingToRead(name)) {
            Spend(Spent::Reading, static_cast<float>(Decode(VisibleText()).size()) / pace->charactersPerSecond);
        }
        Spend(Spent::Reacting, late(reactions));
    }
    Playtest::Tap(name);
}

Object& Player::Dude() {
    Object* dude = FindByTag(PlayerTag, Search::Everything);
    if (!dude) Fail("Dude is not in this scene");
    return *dude;
}

Vec2 Player::Feet() {
    // His position is his middle.
    return Dude().Position() - Vec2{0, Dude::HalfHeight};
}

void Player::Steer(std::optional<float> x, std::optional<float> y, bool hops) {
    if (!RunUntil([&] { return CanTap("Right"); }, 3)) Fail("the controls are covered");
    // Becomes empty when Dude is destroyed, as on a change of scene, which ends the loop below.
    const Ref<Object> dude = Dude();
    Thumb across(*this, "Left", "Right"), upward(*this, "Down", "Up");
    float leastDistance = std::numeric_limits<float>::max();

    for (int stalled = 0; dude && CanTap("Right");) {
        const Vec2 at = dude->Position();
        const float speed = dude->Get<Body>()->velocity.x;
        // How far he still slides once the button is let go, v²/2a with the sign of his speed. At
        // speed 6 and deceleration 18 that is 1, so the button is released one unit early.
        const float slide = speed * std::abs(speed) / (2 * dude->Get<PlayerMovement>()->deceleration);
        // An axis without a goal has no gap, so its thumb presses nothing.
        const Vec2 gap{x ? *x - at.x - slide : 0, y.value_or(at.y) - at.y};
        if (std::abs(gap.x) <= CloseEnough && std::abs(gap.y) <= CloseEnough) break;

        // Only a gain of more than 0.01 on the best distance so far counts as progress. Creeping
        // closer by less still counts as stalled.
        stalled = gap.Length() < leastDistance - 0.01f ? 0 : stalled + 1;
        leastDistance = std::min(leastDistance, gap.Length());
        if (stalled > FramesWithoutProgress) {
            Fail(fmt::format("Dude is stuck at ({}, {}) on his way to ({}, {})", at.x, at.y, x.value_or(at.x),
                             y.value_or(at.y)));
        }
        // Hops at the 10th, 30th, 50th stalled frame and so on, which gives each jump time to get
        // him over the obstacle.
        if (hops && stalled % 20 == 10) Tap("Jump");
        across.Close(gap.x);
        upward.Close(gap.y);
        Frame();
    }
    // The loop can end with buttons still held, and a Thumb does not let go by itself. The short
    // run after it lets him come to rest.
    across.Close(0);
    upward.Close(0);
    Run(0.2f);
}

void Player::WalkTo(float x) {
    Steer(x, {}, true);
}

void Player::StandAt(float x) {
    WalkTo(x);
    WaitUntilStanding();
}

void Player::JumpTo(float x) {
    // Jumps before steering, so that the way to `x` is made in the air; Steer itself must not hop
    // again.
    Tap("Jump");
    Steer(x, {}, false);
    WaitUntilStanding();
}

Vec2 Player::Charge(float seconds) {
    Vec2 farthest = Feet();
    const auto finger = Hold("Right");
    for (float elapsed = 0; elapsed < seconds && CanTap("Jump"); elapsed += 0.1f) {
        Tap("Jump");
        Run(0.1f);
        // Right and up are kept apart, so the result may be a point where his feet never were at
        // once.
        farthest = {std::max(farthest.x, Feet().x), std::max(farthest.y, Feet().y)};
    }
    Lift(finger);
    return farthest;
}

void Player::SteerTo(Vec2 point) {
    Steer(point.x, point.y, false);
}

void Player::ClimbTo(float feetY) {
    Steer({}, feetY + Dude::HalfHeight, false);
}

void Player::WaitUntilStanding() {
    WaitUntil("Dude to stand", [&] {
        // Covered controls end the wait too, so a panel that opens in mid-air does not fail the
        // test.
        return !CanTap("Right") ||
               (Dude().Get<PlayerMovement>()->IsGrounded() && std::abs(Dude().Get<Body>()->velocity.y) < 0.01f);
    });
}

void Player::Type(std::string phrase) {
    if (!TextInput::Focused()) Tap("Note");
    if (pace) {
        // Goes by characters, not bytes. At 1.5 s a letter, "cat" takes 4.5 s and a frame for each
        // letter.
        for (const char32_t letter : Decode(phrase)) {
            Spend(Spent::Typing, pace->secondsPerLetter);
            TypeText(Encode(std::u32string(1, letter)));
        }
    } else {
        TypeText(std::move(phrase));
    }
    PressKey(Key::Enter);
    Run(0.9f);
}

Object& Player::Newest(std::string_view name) {
    // Find throws when there is none. After that, the last active match in the runtime's list
    // wins.
    Object* newest = &Find(name);
    for (const auto& object : GetEngine().runtime.Objects()) {
        if (object->IsActive() && object->name == name) newest = object.get();
    }
    return *newest;
}

Vec2 Player::FreePointOn(const Object& object) {
    // Something loose that a finger could pick up: a trigger with a body that hangs on no other
    // object.
    const auto isDraggable = [](const Collider* collider) {
        return collider->Get<Body>() && !collider->Owner().Parent() && collider->isTrigger;
    };
    std::optional<Vec2> shared;
    // Tries the middle first, then spots near the edges. A spot where things overlap is the last
    // resort, since the finger might take the wrong one.
    for (const float upward : {0.5f, 0.85f, 0.15f}) {
        for (const float across : {0.5f, 0.1f, 0.9f}) {
            const Vec2 spot = object.Get<Collider>()->Bounds().At({across, upward});
            const Vec2 point = Camera::Main()->WorldToScreen(spot);
            if (!Screen::Current().Canvas().Contains(point) || PointerRouter::WidgetAt(point)) continue;
            if (std::ranges::count_if(Physics::OverlapPoint(spot), isDraggable) <= 1) return point;
            if (!shared) shared = point;
        }
    }
    if (!shared) Fail(fmt::format("no finger can reach '{}'", object.name));
    return *shared;
}

void Player::Drag(std::string_view name, Vec2 worldPoint) {
    constexpr int Steps = 10;
    // Every third drag of the default pace stops at 40 % of the way and is then repeated. The
    // repeat counts as a drag itself, so dragsPerMiss must be at least 2 for it to land.
    const bool fallsShort = pace && ++drags % pace->dragsPerMiss == 0;
    if (pace) Spend(Spent::Reacting, pace->slowestReaction);
    // Both points are taken after the reaction time, because things may have moved during it.
    const Vec2 from = FreePointOn(Newest(name));
    const Vec2 to = Camera::Main()->WorldToScreen(worldPoint);
    const Finger finger = TouchDown(from);
    for (int step = 1; step <= Steps; ++step) {
        TouchMove(finger, Lerp(from, fallsShort ? Lerp(from, to, 0.4f) : to, static_cast<float>(step) / Steps));
    }
    Lift(finger);
    Run(0.4f);
    if (fallsShort) {
        Spend(Spent::Dragging, pace->slowestReaction);
        Drag(name, worldPoint);
    }
}

void Player::TypeAndTake(std::string phrase, std::string_view name) {
    Type(std::move(phrase));
    const Ref<Object> thing = Newest(name);
    // A thing is taken once it hangs under the same root as Dude.
    const auto hasIt = [&] { return thing && &thing->Root() == &Dude().Root(); };
    if (!hasIt()) Drag(name, Dude().Position());
    if (!hasIt()) Fail(fmt::format("Dude did not take '{}'", name));
}

void Player::TapObject(std::string_view name) {
    // Goes straight to the point, without a child's delay.
    TapAt(FreePointOn(Find(name)));
}

}  // namespace salita
