#pragma once

#include "Engine/Component.h"

namespace salita {

/// Removes a short-lived effect.
class AutoDestroyEffect : public Component {
public:
    float lifeTime = 1;  // game seconds

private:
    void OnStart() override;
};

}  // namespace salita
