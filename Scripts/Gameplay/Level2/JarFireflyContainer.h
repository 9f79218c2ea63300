#pragma once

#include <string>

#include "Audio/Sound.h"
#include "Engine/Component.h"
#include "Graphics/Sprite.h"

namespace salita {

class AudioSource;
class Label;
class SpriteRenderer;

/// The inside of the jar: it counts the fireflies, shows each as a spark, and writes the counter over Dude's head.
class JarFireflyContainer : public Component {
public:
    int requiredFireflies = 5;  // and no more fit in

    /// A typed jar cannot be wired to its scene, so it looks for its label by name, among what is switched on.
    std::string counterTextObjectName = "FireflyCountText";
    Ref<Label> fireflyCountText;
    bool hideCounterUntilFirstCapture = true;

    Sound captureSound;
    float captureSoundVolume = 1;

    Ref<Object> capturedFireflyVisualsParent;
    Sprite capturedFireflySprite;
    Vec2 visualCenter;  // of the area, within that parent, where the sparks appear
    Vec2 visualAreaSize{0.5f, 0.7f};
    Vec2 capturedFireflyScale{0.25f, 0.25f};
    int sortingOrderOffset = 1;
    Ref<SpriteRenderer> jarSpriteRenderer;  // the first at or under its object, unless set

    bool TryStoreFirefly();

    bool IsFull() const { return storedFireflies >= requiredFireflies; }
    int GetStoredFireflies() const { return storedFireflies; }
    int GetRequiredFireflies() const { return requiredFireflies; }

private:
    void OnCreate() override;
    void OnStart() override { RefreshCounter(); }
    void FindCounter();
    void RefreshCounter();
    void AddCapturedFireflyVisual();

    Ref<AudioSource> captureAudioSource;
    int storedFireflies = 0;
};

}  // namespace salita
