#pragma once

#include <atomic>
#include <cstddef>

namespace salita {

/// Bytes that many threads share. Whatever is taken has passed the check in the same step, so a flood that takes at
/// once never holds more than the whole.
class MemoryBudget {
public:
    explicit MemoryBudget(std::size_t bytes) : bytes(bytes) {}

    bool TryTake(std::size_t more) {
        std::size_t taken = inUse.load();
        do {
            if (more > bytes - taken) return false;
        } while (!inUse.compare_exchange_weak(taken, taken + more));
        return true;
    }

    void Give(std::size_t back) { inUse -= back; }
    std::size_t InUse() const { return inUse; }

private:
    const std::size_t bytes;
    std::atomic<std::size_t> inUse = 0;
};

}  // namespace salita
