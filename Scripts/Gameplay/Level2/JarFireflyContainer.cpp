/*
 * Keeps the jar's count of fireflies and shows it as sparks and as a counter label.
 * TryStoreFirefly raises the count first, because both the spark's name and the label's text read
 * it. A missing label, sprite or parent costs only the display: the firefly is stored all the
 * same.
 */
#include "Gameplay/Level2/JarFireflyContainer.h"

#include <algorithm>

#include "Audio/AudioSource.h"
#include "Core/Log.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Graphics/SpriteRenderer.h"
#include "Ui/Label.h"

namespace salita {

void JarFireflyContainer::OnCreate() {
    // With 0, IsFull would be true of an empty jar, and the jar would refuse its first firefly.
    requiredFireflies = std::max(requiredFireflies, 1);
    if (!jarSpriteRenderer) jarSpriteRenderer = GetInChildren<SpriteRenderer>();
    captureAudioSource = Get<AudioSource>();
    if (!captureAudioSource) captureAudioSource = Owner().Add<AudioSource>();
    // The source, found or added, is here for one-shot captures, so it must neither start by
    // itself nor repeat.
    captureAudioSource->playOnCreate = captureAudioSource->loop = false;
}

bool JarFireflyContainer::TryStoreFirefly() {
    if (IsFull()) return false;
    ++storedFireflies;
    AddCapturedFireflyVisual();
    RefreshCounter();
    if (captureSound && captureAudioSource) captureAudioSource->PlayOneShot(captureSound, captureSoundVolume);
    Log::Info("Firefly stored in jar: {}/{}", storedFireflies, requiredFireflies);
    return true;
}

void JarFireflyContainer::FindCounter() {
    const Object* found = FindByName(counterTextObjectName);
    if (!found) return Log::Warning("The firefly counter '{}' was not found.", counterTextObjectName);
    fireflyCountText = found->Get<Label>();
    if (!fireflyCountText) Log::Warning("The firefly counter '{}' has no text label.", counterTextObjectName);
}

void JarFireflyContainer::RefreshCounter() {
    // Looked up again on each refresh until it is found, then kept. Keeping it matters because a
    // lookup by name misses a counter that is switched off below.
    if (!fireflyCountText) FindCounter();
    if (!fireflyCountText) return;
    fireflyCountText->text = fmt::format("Alitaptap: {} / {}", storedFireflies, requiredFireflies);

    Object& label = fireflyCountText->Owner();
    // Switching the parent takes whatever surrounds the label along with it. A label without a
    // parent is switched itself.
    Object& counterRoot = label.Parent() ? *label.Parent() : label;
    counterRoot.SetActive(storedFireflies > 0 || !hideCounterUntilFirstCapture);
}

void JarFireflyContainer::AddCapturedFireflyVisual() {
    if (!capturedFireflyVisualsParent) return Log::Warning("Captured Firefly Visuals Parent is not assigned.");
    if (!capturedFireflySprite) return Log::Warning("Captured Firefly Sprite is not assigned.");

    const Vec2 shares{Random::Range(0, 1), Random::Range(0, 1)};
    // The first spark is CapturedFirefly_1, as the count is already raised. Shares of 0.5 and 0.5
    // would put it on visualCenter.
    Object& spark = capturedFireflyVisualsParent->AddChild(fmt::format("CapturedFirefly_{}", storedFireflies),
                                                           Rect::Around(visualCenter, visualAreaSize).At(shares));
    spark.local.scale = capturedFireflyScale;
    auto& picture = spark.Add<SpriteRenderer>();
    picture.sprite = capturedFireflySprite;
    if (!jarSpriteRenderer) return;
    picture.sortingLayer = jarSpriteRenderer->sortingLayer;
    picture.sortingOrder = jarSpriteRenderer->sortingOrder + sortingOrderOffset;
}

}  // namespace salita
