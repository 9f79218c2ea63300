#pragma once

#include "Engine/Component.h"

namespace salita {

/// A padlock, which a key opens while Dude stands in its area.
class Level2Lock : public Component {
public:
    void Unlock();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace salita
