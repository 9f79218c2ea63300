/*
 * Swaps the tool's sprite for a pouring one for a given time, then puts the default back.
 */
#include "Gameplay/Level2/WaterToolVisual.h"

#include "Graphics/SpriteRenderer.h"

namespace salita {

void WaterToolVisual::OnCreate() {
    if (!toolRenderer) toolRenderer = GetInChildren<SpriteRenderer>();
    if (!defaultSprite && toolRenderer) defaultSprite = toolRenderer->sprite;
    ShowDefaultSprite();
}

void WaterToolVisual::OnDisable() {
    // A pour cut off here can't restore the sprite itself, so the next line does.
    pour.Stop();
    ShowDefaultSprite();
}

void WaterToolVisual::PlayPouringVisual(float duration) {
    if (!toolRenderer || !pouringSprite) return;
    // Otherwise the end of an earlier pour would bring back the default sprite in the middle of
    // this one.
    pour.Stop();
    pour = StartRoutine(Pour(duration));
}

Routine WaterToolVisual::Pour(float duration) {
    toolRenderer->sprite = pouringSprite;
    if (duration > 0) co_await RealSeconds(duration);
    ShowDefaultSprite();
}

void WaterToolVisual::ShowDefaultSprite() {
    if (toolRenderer && defaultSprite) toolRenderer->sprite = defaultSprite;
}

}  // namespace salita
