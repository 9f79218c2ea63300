#pragma once

#include "Physics/Collider.h"

namespace salita {

class Animator;
class PlayerPickup;
class SpriteRenderer;

/// Turns the keys and the direction pad into Dude's motion. Each physics step he is in exactly one mode: riding,
/// climbing, swimming, or on the ground (on foot, or flying with wings). His sprite's flip is his one facing flag.
class PlayerMovement : public Component {
public:
    float moveSpeed = 5;
    float acceleration = 22;
    float deceleration = 30;
    float directionChangeSpeed = 40;
    float jumpForce = 10;  // the upward speed of a jump
    float climbSpeed = 4;
    float wingsFlapForce = 7;  // the vertical speed in flight
    float swimSpeed = 4;
    Ref<Object> groundCheck;
    float groundCheckRadius = 0.15f;
    LayerMask groundLayer = 0;
    float trampolineBounceCooldown = 0.15f;
    bool readsKeyboard = true;

    void MoveLeftDown() { leftHeld = true; }
    void MoveLeftUp() { leftHeld = false; }
    void MoveRightDown() { rightHeld = true; }
    void MoveRightUp() { rightHeld = false; }
    void MoveUpDown() { upHeld = true; }
    void MoveUpUp() { upHeld = false; }
    void MoveDownDown() { downHeld = true; }
    void MoveDownUp() { downHeld = false; }
    void MoveHorizontalUp() { leftHeld = rightHeld = false; }
    void MoveVerticalUp() { upHeld = downHeld = false; }
    void JumpButtonPressed();

    void SetWingsEquipped(bool value);
    void SetCanClimb(bool value);
    void SetUnderwater(bool value);

    /// Refused while he still rises, or too soon after the last one.
    bool TryTrampolineBounce(float multiplier);
    void SetTrampolineBoost(float multiplier);
    void ClearTrampolineBoost() { currentJumpMultiplier = 1; }

    float GetVerticalInput() const { return verticalInput; }
    bool IsClimbing() const { return isClimbing; }
    bool IsUnderwater() const { return isUnderwater; }
    bool IsGrounded() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    void ReadInput();
    void Face();
    void Ride();
    void Climb();
    void Swim();
    void MoveOnGround();
    void SmoothHorizontalVelocity();
    void TryGroundJump();
    void Launch(float multiplier);
    void LetThroughPlatforms(bool value);
    bool IsRiding() const;

    Ref<Body> body;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;
    Ref<PlayerPickup> playerPickup;
    float moveInput = 0;
    float verticalInput = 0;
    bool jumpPressed = false;  // until the next physics step has used it up
    bool leftHeld = false;
    bool rightHeld = false;
    bool upHeld = false;
    bool downHeld = false;
    float currentJumpMultiplier = 1;
    double lastTrampolineBounceTime = 0;
    bool wingsEquipped = false;
    float defaultGravityScale = 1;
    bool canClimb = false;
    bool isClimbing = false;
    bool isUnderwater = false;
};

}  // namespace salita
