/*
 * Moves its object every late frame to a clear spot among five around Dude, or onto Dude himself
 * if there is none.
 */
#include "Gameplay/Player/TravellingSpawnPoint.h"

#include "Gameplay/Clearance.h"
#include "Graphics/SpriteRenderer.h"

namespace salita {

void TravellingSpawnPoint::OnLateFrame() {
    if (!dude) return;
    const Vec2 start = dude->Position();
    // With the default offset and Dude facing left, ahead is -2.2, so the first candidate is 2.2
    // to his left and 1.4 up.
    const float ahead = dude->flipX ? -offset.x : offset.x;
    const std::vector candidates{start + Vec2{ahead, offset.y}, start + Vec2{-ahead, offset.y}, start + Vec2{ahead, 0},
                                 start + Vec2{-ahead, 0}, start + Vec2{0, offset.y}};
    Owner().SetPosition(FindClearSpot(start, Rect::Around({}, {1.2f, 1.2f}), candidates).value_or(start));
}

}  // namespace salita
