#pragma once

#include <string_view>

/// The guardian whom this device remembers. The other screens and the student store go by this alone.
namespace salita::GuardianSession {

/// Also forgets which student the guardian before had chosen.
void Remember(std::string_view uid, std::string_view name, std::string_view email);

/// Signs out of the school and forgets the guardian. Their students stay on the device.
void SafeSignOut();

}  // namespace salita::GuardianSession
