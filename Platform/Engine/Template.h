#pragma once

#include <functional>
#include <string>

#include "Engine/Object.h"

namespace salita {

/// A recipe for an object, of which the game makes copies as it runs. Reads as false when none is set.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return build != nullptr; }

    /// A top-level copy named after the template + "(Clone)". It has run OnCreate when this returns.
    Object& Spawn(Vec2 position) const;

    /// The same, at the origin of `parent`.
    Object& SpawnUnder(Object& parent) const;
};

}  // namespace salita
