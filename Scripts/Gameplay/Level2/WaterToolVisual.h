#pragma once

#include "Engine/Component.h"
#include "Graphics/Sprite.h"

namespace salita {

class SpriteRenderer;

/// Tips the watering can while it pours.
class WaterToolVisual : public Component {
public:
    Sprite defaultSprite;  // what the can shows at first, unless set
    Sprite pouringSprite;
    Ref<SpriteRenderer> toolRenderer;  // the first at or under its object, unless set

    /// For some real seconds, counted from this call even if it is pouring already.
    void PlayPouringVisual(float duration);
    void ShowDefaultSprite();

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine Pour(float duration);

    RoutineHandle pour;
};

}  // namespace salita
