#pragma once

#include "Engine/Component.h"

namespace salita {

class Body;

/// An area over which a dragged bridge, when let go, snaps into place and stays.
class BridgeSnapZone : public Component {
public:
    Ref<Object> snapPoint;  // the zone itself, unless set

    void SnapBridge(Object* bridgeTransform, Body* bridgeBody) const;
};

}  // namespace salita
