#pragma once

#include "Engine/Component.h"

namespace salita {

/// A scene's hidden coin.
class CoinCollectible : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace salita
