/*
 * Puts the player together from a picture, a body, the scripts for moving and holding, and empty
 * children that mark where things are held. AddDude runs the helpers in an order that matters, as
 * the animation reads the body, the movement and the hands that came before it. The Dude that it
 * returns holds only references to what was added to the scene.
 */
#include "Kits/Play/Dude.h"

#include "Gameplay/Layers.h"
#include "Gameplay/Player/MountedPlayerInteractionProxy.h"
#include "Gameplay/Player/PlayerThoughtBubble.h"
#include "Gameplay/Player/TravellingSpawnPoint.h"
#include "Kits/World/Pictures.h"
#include "Templates/Effects.h"

namespace salita {
namespace {

// 1.57 high around his middle, which leaves the collider 0.015 short of his full height at both
// head and feet.
constexpr Rect Shape = Rect::Around({}, {0.6f, 2 * Dude::HalfHeight - 0.03f});

void AddBody(Object& dude) {
    auto& body = dude.Add<Body>();
    body.gravityScale = 3;
    body.freezeRotation = true;

    Collider& collider = AddSolid(dude, Shape, Layer::Player);
    collider.touches = Layer::Floor | DefaultLayer;
    collider.cornerCut = 0.12f;
    collider.friction = 0;  // or he would stick to walls

    Object& proxy = dude.AddChild("Rider");
    proxy.Add<Body>();
    AddTrigger(proxy, Shape);
    proxy.Add<MountedPlayerInteractionProxy>();
}

void AddAnimation(Object& dude, const PlayerMovement& movement, const PlayerPickup& hands) {
    const auto still = [](const char* sprite) { return std::vector{Sprite(sprite)}; };
    const auto idle = Sprite::Frames("Characters/dude-idle", 3);
    std::vector<Sprite> breathAndBlink;
    // The breath changes between two pictures every four frames, and frame 17 alone shows the
    // blink, in the middle of a stretch of the first picture.
    for (int frame = 0; frame < 24; ++frame) breathAndBlink.push_back(idle[frame == 17 ? 2 : frame / 4 % 2]);

    auto& animator = dude.Add<Animator>();
    animator.clips = {
        {"Idle", breathAndBlink},
        {"Walk", Sprite::Frames("Characters/dude-walk", 6), 13},
        {"Jump", still("Characters/dude-jump")},
        {"Fall", still("Characters/dude-fall")},
        {"Hang", still("Characters/dude-climb-1")},
        {"Climb", Sprite::Frames("Characters/dude-climb", 2), 6},
        {"Swim", Sprite::Frames("Characters/dude-swim", 2), 4},
        {"Ride", still("Characters/dude-ride")},
        {"Fly", still("Characters/dude-fly")},
    };
    // The first test that holds wins, so their order is the rule: riding beats all, and a jump
    // beats climbing, swimming and standing. The captures are references to components, which must
    // last as long as the animator uses them.
    animator.choose = [&, &velocity = dude.Get<Body>()->velocity] {
        if (hands.IsRidingBird()) return "Ride";
        if (animator.WasTriggered("Jump")) return "Jump";
        // Standing still on the ground fails this test even while climbing, so at the foot of a
        // climb he is shown standing and not hanging.
        if (movement.IsClimbing() && (velocity.y != 0 || !movement.IsGrounded()))
            return velocity == Vec2{} ? "Hang" : "Climb";
        if (movement.IsUnderwater()) return "Swim";
        // Rising at 1 or more counts as being in the air, even if the ground check still touches
        // the floor just after a jump.
        if (velocity.y < 1 && movement.IsGrounded()) return animator.Flag("IsMoving") ? "Walk" : "Idle";
        return hands.HasWings() ? "Fly" : velocity.y > 0 ? "Jump" : "Fall";
    };
}

PlayerPickup& AddHands(Object& dude) {
    auto& hands = dude.Add<PlayerPickup>();
    hands.rightHoldOffset = {0.42f, -0.2f};
    hands.leftHoldOffset = {-0.42f, -0.2f};
    // Starts on the right side; the left offset is its mirror image.
    hands.holdPoint = dude.AddChild("Hand", hands.rightHoldOffset);
    hands.clothHoldPoint = dude.AddChild("Laundry place", {0, 1});
    hands.wingsHoldPoint = dude.AddChild("Shoulders", {0, 0.05f});
    hands.rideHoldPoint = dude.AddChild("Seat", {0, -0.46f});
    hands.dropDistance = 0.5f;  // still touching him, so that he can walk on past it either way
    hands.rockProjectilePrefab = SlingshotStone();
    return hands;
}

void AddThoughtBubble(Object& dude) {
    Object& bubble = dude.AddChild("Thought bubble", {0.7f, 1.35f});
    AddPicture(bubble, "Items/thought-bubble", {Depth::Effects});
    dude.Add<PlayerThoughtBubble>().bubbleObject = bubble;
}

}  // namespace

Dude AddDude(Scene& scene, Vec2 feet) {
    // The object's position is his middle: feet at {3, 1} put it at {3, 1.8}.
    Object& dude = scene.Add("Dude", feet + Vec2{0, Dude::HalfHeight});
    dude.tag = PlayerTag;
    auto& picture = AddPicture(dude, "Characters/dude-idle-1", {Depth::Dude});
    AddBody(dude);

    auto& movement = dude.Add<PlayerMovement>();
    // The check is centred 0.7 below his middle and reaches 0.26 further, so it feels for floor
    // down to 0.16 under his soles.
    movement.groundCheck = dude.AddChild("Feet", {0, -Dude::HalfHeight + 0.1f});
    movement.groundCheckRadius = 0.26f;
    movement.groundLayer = Layer::Floor;

    PlayerPickup& hands = AddHands(dude);
    auto& inventory = dude.Add<PlayerInventory>();
    inventory.plantHoldPoint = dude.AddChild("Herb place", {0, 0.85f});
    AddAnimation(dude, movement, hands);
    AddThoughtBubble(dude);

    // An object of the scene and not a child of Dude, so its place is up to the script and not
    // simply carried along with his.
    Object& spawnPoint = scene.Add("Spawn point");
    spawnPoint.Add<TravellingSpawnPoint>().dude = picture;
    return {dude, movement, hands, dude.Add<PlayerHealth>(), inventory, spawnPoint};
}

}  // namespace salita
