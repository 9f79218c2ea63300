/*
 * Frees a bridge from its parent, puts it in the pose of snapPoint or of the zone, and makes its
 * body kinematic so that gravity cannot pull it down.
 */
#include "Gameplay/Puzzle/BridgeSnapZone.h"

#include "Physics/Body.h"

namespace salita {

void BridgeSnapZone::SnapBridge(Object* bridgeTransform, Body* bridgeBody) const {
    if (!bridgeTransform) return;
    const Pose target = (snapPoint ? *snapPoint : Owner()).WorldPose();
    bridgeTransform->DetachAt(target.position);
    bridgeTransform->SetRotation(target.rotation);
    if (bridgeBody) bridgeBody->type = BodyType::Kinematic;
    SetSimulated(bridgeBody, nullptr, true);
}

}  // namespace salita
