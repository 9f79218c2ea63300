#pragma once

/// The running game's seeded random numbers. Both ends of a range can come up.
namespace salita::Random {

float Range(float lowest, float highest);
int WholeRange(int lowest, int highest);

}  // namespace salita::Random
