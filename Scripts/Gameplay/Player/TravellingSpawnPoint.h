#pragma once

#include "Engine/Component.h"

namespace salita {

class SpriteRenderer;

/// Keeps the place where typed things appear a little ahead of and above Dude, and out of walls.
class TravellingSpawnPoint : public Component {
public:
    Ref<SpriteRenderer> dude;
    Vec2 offset{2.2f, 1.4f};  // while he faces right

private:
    void OnLateFrame() override;
};

}  // namespace salita
