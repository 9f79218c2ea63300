#include "Service/Throttles.h"

#include <fmt/core.h>

namespace salita::Throttles {

std::string WaitMessage(std::string_view reason, std::string_view instruction, std::chrono::microseconds wait) {
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(wait).count();
    return fmt::format("{}: {} {} minute{}.", reason, instruction, minutes, minutes == 1 ? "" : "s");
}

}  // namespace salita::Throttles
