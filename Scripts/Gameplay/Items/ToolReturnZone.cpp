#include "Gameplay/Items/ToolReturnZone.h"

#include "Gameplay/Items/PanungkitTool.h"
#include "Physics/Physics.h"

namespace salita {

void ToolReturnZone::OnTriggerEnter(Collider& other) {
    const bool isLooseTool = other.Get<PanungkitTool>() && !other.Owner().Parent();
    if (!returnPoint || !isLooseTool) return;
    if (Body* body = other.AttachedBody()) body->Stop();
    other.Owner().SetPosition(returnPoint->Position());
}

}  // namespace salita
