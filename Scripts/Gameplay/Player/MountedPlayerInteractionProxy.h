#pragma once

#include "Engine/Component.h"

namespace salita {

class Body;
class PlayerPickup;

/// Stands in for Dude in trigger zones while he rides and his own collider is off. It belongs on a child of his, with
/// a collider and a body of its own.
class MountedPlayerInteractionProxy : public Component {
public:
    Ref<PlayerPickup> playerPickup;  // the one above it, unless set

    void SetProxyEnabled(bool value);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Collider> proxyCollider;
    Ref<Body> proxyBody;
    bool proxyIsEnabled = false;
};

}  // namespace salita
