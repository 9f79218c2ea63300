#pragma once

#include "Engine/Component.h"

namespace salita {

class PlayerPickup;

/// Base of what Dude takes by walking into it. Once let go, it is not taken that way again until he has stepped clear
/// of it: a big one could otherwise never be put down.
class TakenByTouch : public Component {
protected:
    void WaitForDudeToStepClear();

    /// His hands, when `other` is Dude and he may take this.
    PlayerPickup* HandsOf(const Collider& other) const;

private:
    Routine WatchDude();

    RoutineHandle waiting;
};

}  // namespace salita
