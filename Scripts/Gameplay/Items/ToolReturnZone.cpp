#include "Gameplay/Items/ToolReturnZone.h"

#include "Gameplay/Clearance.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Layers.h"
#include "Physics/Physics.h"

namespace salita {

void ToolReturnZone::OnTriggerEnter(Collider& other) {
    const bool isLooseTool = other.Get<PanungkitTool>() && !other.Owner().Parent();
    if (!returnPoint || !isLooseTool) return;
    if (Body* body = other.AttachedBody()) body->Stop();

    // A bank beyond a barrier that still stands lies inside it, where the tool would be buried for good.
    const Vec2 bank = returnPoint->Position();
    const float standingHeight = other.Position().y - other.Bounds().min.y;
    other.Owner().SetPosition(IsInsideSolid(bank, Layer::Ground) ? AtDudesFeet(standingHeight).value_or(bank) : bank);
}

}  // namespace salita
