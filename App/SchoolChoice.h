#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Cloud/Model/Transport.h"

namespace salita {

/// The school that the game talks to: the server at `address`, or else the device's own in `dataFolder`. A page
/// talks to the school that served it.
std::unique_ptr<Transport> ChooseSchool(const std::optional<std::string>& address, const std::string& certificate,
                                        const std::string& dataFolder);

}  // namespace salita
