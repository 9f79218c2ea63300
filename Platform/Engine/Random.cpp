/*
 * Draws all random numbers from one generator per game, so the same seed and order of calls repeat
 * them.
 */
#include "Engine/Random.h"

#include <random>

#include "Engine/Runtime.h"

namespace salita::Random {
namespace {

struct Source {
    std::mt19937 generator{Runtime::Current().Seed()};
};

}  // namespace

float Range(float lowest, float highest) {
    return lowest + (highest - lowest) * std::generate_canonical<float, 24>(GameWide<Source>().generator);
}

int WholeRange(int lowest, int highest) {
    // `lowest` must not exceed `highest`.
    return std::uniform_int_distribution(lowest, highest)(GameWide<Source>().generator);
}

}  // namespace salita::Random
