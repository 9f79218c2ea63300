#pragma once

#include "Engine/Component.h"

namespace salita {

/// Logs whether the school can be reached when its scene begins. Nothing waits for it.
class CloudInit : public Component {
private:
    void OnStart() override;
};

}  // namespace salita
