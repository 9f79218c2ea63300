#pragma once

#include <functional>
#include <string>

#include "Core/Service.h"

namespace salita {

/// The way to the system's web browser.
class Browser : public Service<Browser> {
public:
    /// Set by whoever runs the game: a window asks the system, a playtest takes note.
    std::function<void(const std::string&)> opener;

    /// The system does not tell whether a browser really opened.
    void Open(const std::string& address) const {
        if (opener) opener(address);
    }
};

}  // namespace salita
