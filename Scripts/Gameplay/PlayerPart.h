#pragma once

#include "Gameplay/Layers.h"

namespace salita {

/// The T on the object of a collider tagged as the player, or on a parent; none for any other collider.
template <class T>
T* PlayerPart(const Collider& collider) {
    return collider.HasTag(PlayerTag) ? collider.GetInParents<T>() : nullptr;
}

}  // namespace salita
