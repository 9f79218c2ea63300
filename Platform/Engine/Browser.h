#pragma once

#include <functional>
#include <string>

#include "Core/Service.h"

namespace salita {

/// The way to the system's web browser.
class Browser : public Service<Browser> {
public:
    /// Set by whoever runs the game: a window asks the system, a playtest takes note.
    std::function<bool(const std::string&)> opener;

    /// Returns whether the system took the address.
    bool Open(const std::string& address) const { return opener && opener(address); }
};

}  // namespace salita
