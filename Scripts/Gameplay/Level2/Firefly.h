#pragma once

#include "Audio/Sound.h"
#include "Engine/Component.h"

namespace salita {

/// A firefly that Dude catches by touching it with a jar in his hand. A full jar leaves it be.
class FireflyCollectible : public Component {
public:
    Sound captureSound;
    float captureSoundVolume = 1;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
};

/// Hovers in an ellipse around where it was placed, on game time.
class FireflyLoopMovement : public Component {
public:
    float horizontalRadius = 1.5f;
    float verticalRadius = 0.8f;
    float movementSpeed = 1;  // radians per second
    bool randomizeStartingPoint = true;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 loopCenter;
    float loopAngle = 0;
};

}  // namespace salita
