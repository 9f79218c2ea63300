/*
 * Reads input each frame and turns it into velocity on each physics step. The pad's held flags and
 * the keys feed two axis values, and a jump is latched until a step consumes it. Riding takes
 * precedence over climbing, climbing over swimming, and swimming over the ground. Climbing,
 * swimming and wings share the body's gravity scale: they set it to zero, and it has to be
 * restored when they end.
 */
#include "Gameplay/Player/PlayerMovement.h"

#include <algorithm>

#include "Engine/Time.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Graphics/Animator.h"
#include "Graphics/SpriteRenderer.h"
#include "Input/Input.h"
#include "Physics/Physics.h"

namespace salita {
namespace {

constexpr float Still = 0.01f;
constexpr float TiltSpeed = 10;  // shares of the remaining turn per second

float Axis(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

}  // namespace

void PlayerMovement::OnCreate() {
    body = Get<Body>();
    spriteRenderer = Get<SpriteRenderer>();
    animator = Get<Animator>();
    playerPickup = Get<PlayerPickup>();
    if (body) defaultGravityScale = body->gravityScale;
}

void PlayerMovement::OnDisable() {
    // Input held at the moment of disabling must not carry on when control returns.
    moveInput = verticalInput = 0;
    jumpPressed = leftHeld = rightHeld = upHeld = downHeld = false;
}

void PlayerMovement::OnFrame() {
    ReadInput();
    Face();
    if (animator && body) animator->SetFlag("IsMoving", std::abs(body->velocity.x) > 0.05f);
}

void PlayerMovement::ReadInput() {
    const Input& input = Input::Current();
    const auto held = [&](Key letter, Key arrow) {
        return readsKeyboard && (input.IsHeld(letter) || input.IsHeld(arrow));
    };
    // Set here but not cleared, since several frames can pass before a physics step; writing false
    // would lose the press.
    if (readsKeyboard && input.WasPressed(Key::Space)) jumpPressed = true;
    // A held pad button beats the keys on its axis. Left and right together give 1 - 1 = 0.
    moveInput =
        leftHeld || rightHeld ? Axis(leftHeld, rightHeld) : Axis(held(Key::A, Key::Left), held(Key::D, Key::Right));
    verticalInput = downHeld || upHeld ? Axis(downHeld, upHeld) : Axis(held(Key::S, Key::Down), held(Key::W, Key::Up));
}

void PlayerMovement::Face() {
    if (!spriteRenderer) return;
    if (moveInput != 0) spriteRenderer->flipX = moveInput < 0;
    float& tilt = Owner().local.rotation;
    // At 60 frames a second the share is 10 / 60, a sixth of the remaining turn each frame. Under
    // water, moving right aims at -90 degrees and moving left at 90.
    tilt = Lerp(tilt, isUnderwater ? -90 * moveInput : 0, Time::Delta() * TiltSpeed);
}

void PlayerMovement::OnPhysicsStep() {
    if (!body) return;
    // Being able to climb is not enough; vertical input starts it. The climb then holds without
    // input until a jump or SetCanClimb(false) ends it.
    if (!IsRiding() && canClimb && verticalInput != 0) isClimbing = true;
    LetThroughPlatforms(isClimbing && verticalInput < 0);

    if (IsRiding()) {
        Ride();
    } else if (isClimbing) {
        Climb();
    } else if (isUnderwater) {
        Swim();
    } else {
        MoveOnGround();
    }
    // Dropped in the modes that ignore it too, so that an old press does not fire later on the
    // ground.
    jumpPressed = false;
}

/// So that he can climb back down from the top of a ladder, or from a bough that it leans on.
void PlayerMovement::LetThroughPlatforms(bool value) {
    auto* collider = Get<Collider>();
    if (collider)
        collider->touches = value ? collider->touches & ~Layer::Platform : collider->touches | Layer::Platform;
}

void PlayerMovement::Ride() {
    body->velocity = {};
    playerPickup->SetBirdHorizontal(moveInput);
    playerPickup->SetBirdVertical(verticalInput);
}

void PlayerMovement::Climb() {
    body->gravityScale = 0;
    body->velocity = {moveInput * moveSpeed, verticalInput * climbSpeed};
    if (!jumpPressed) return;
    // The press ends the climb wherever he is, but launches him only when the ground check finds
    // something.
    isClimbing = false;
    if (!wingsEquipped) body->gravityScale = defaultGravityScale;
    TryGroundJump();
}

void PlayerMovement::Swim() {
    body->gravityScale = 0;
    SmoothHorizontalVelocity();
    body->velocity.y = verticalInput * swimSpeed;
}

void PlayerMovement::MoveOnGround() {
    SmoothHorizontalVelocity();
    if (wingsEquipped) {
        body->velocity.y = verticalInput * wingsFlapForce;
    } else {
        body->gravityScale = defaultGravityScale;
        TryGroundJump();
    }
}

void PlayerMovement::SmoothHorizontalVelocity() {
    float& speed = body->velocity.x;
    // Moving left at 3 while pressing right is a reversal, so the speed heads for 5 at rate 40
    // instead of 22. With no input the deceleration applies, whatever this says.
    const bool reverses = std::abs(speed) > Still && (speed < 0) != (moveInput < 0);
    const float rate = moveInput == 0 ? deceleration : reverses ? directionChangeSpeed : acceleration;
    speed = MoveTowards(speed, moveInput * moveSpeed, rate * Time::PhysicsStep);
}

void PlayerMovement::TryGroundJump() {
    if (jumpPressed && IsGrounded()) Launch(currentJumpMultiplier);
}

void PlayerMovement::Launch(float multiplier) {
    body->velocity.y = jumpForce * multiplier;
    if (animator) animator->SetTrigger("Jump");
}

bool PlayerMovement::IsGrounded() const {
    return groundCheck && !Physics::OverlapCircle(groundCheck->Position(), groundCheckRadius, groundLayer).empty();
}

bool PlayerMovement::IsRiding() const {
    return playerPickup && playerPickup->IsRidingBird();
}

void PlayerMovement::JumpButtonPressed() {
    if (!wingsEquipped && !IsRiding()) jumpPressed = true;
}

void PlayerMovement::SetWingsEquipped(bool value) {
    wingsEquipped = value;
    jumpPressed = false;
    if (!body) return;
    body->velocity.y = 0;
    body->gravityScale = value ? 0 : defaultGravityScale;
}

void PlayerMovement::SetCanClimb(bool value) {
    canClimb = value;
    if (value) return;
    isClimbing = false;
    if (body && !wingsEquipped) body->gravityScale = defaultGravityScale;
}

void PlayerMovement::SetUnderwater(bool value) {
    isUnderwater = value;
    if (!value && body && !wingsEquipped && !isClimbing) body->gravityScale = defaultGravityScale;
}

bool PlayerMovement::TryTrampolineBounce(float multiplier) {
    // The upward speed test keeps a bounce from firing again while the last launch still lifts
    // him.
    if (!body || Time::Now() < lastTrampolineBounceTime + trampolineBounceCooldown || body->velocity.y > 0.1f)
        return false;
    lastTrampolineBounceTime = Time::Now();
    Launch(std::max(multiplier, 1.0f));
    return true;
}

void PlayerMovement::SetTrampolineBoost(float multiplier) {
    currentJumpMultiplier = std::max(multiplier, 1.0f);
}

}  // namespace salita
