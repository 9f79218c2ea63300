/*
 * Lets a held jar catch a firefly, which circles until then. The touching collider leads to Dude's
 * hands, from there to the jar and its container, and the firefly is destroyed only once the
 * container has accepted it.
 */
#include "Gameplay/Level2/Firefly.h"

#include "Audio/AudioSource.h"
#include "Core/Log.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Level2/JarFireflyContainer.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/PlayerPart.h"

namespace salita {

void FireflyCollectible::OnTriggerEnter(Collider& other) {
    const auto* hands = PlayerPart<PlayerPickup>(other);
    const PanungkitTool* tool = hands ? hands->GetHeldTool(HeldToolType::Jar) : nullptr;
    if (!tool) return;

    auto* jar = tool->GetInChildren<JarFireflyContainer>();
    if (!jar) return Log::Error("The held jar has no JarFireflyContainer component.");
    if (!jar->TryStoreFirefly()) return;
    PlayOnce(captureSound, captureSoundVolume);
    Owner().Destroy();
}

void FireflyLoopMovement::OnStart() {
    loopCenter = Position();
    // A random angle keeps fireflies with equal settings from moving in step.
    if (randomizeStartingPoint) loopAngle = Random::Range(0, 2 * Pi);
}

void FireflyLoopMovement::OnFrame() {
    loopAngle += movementSpeed * Time::Delta();
    // Worked out from the centre each time, so errors do not build up. At angle Pi / 2 the default
    // radii give an offset of about (0, 0.8).
    Owner().SetPosition(loopCenter +
                        Vec2{horizontalRadius * std::cos(loopAngle), verticalRadius * std::sin(loopAngle)});
}

}  // namespace salita
