#pragma once

#include <string>

namespace salita {

/// A duration as every screen shows it: "04:07", or "01:04:07" from an hour on. Rounded down, and never below zero.
std::string FormatTime(float totalSeconds);

}  // namespace salita
