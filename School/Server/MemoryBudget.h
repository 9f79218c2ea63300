#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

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

/// The bytes that each of many holders, such as the addresses of clients, may take. Safe on any thread.
class ShareOfEach {
public:
    explicit ShareOfEach(std::size_t bytes) : bytes(bytes) {}

    bool TryTake(const std::string& holder, std::size_t more) {
        const std::scoped_lock lock(mutex);
        std::size_t& taken = inUse[holder];
        if (more > bytes - taken) {
            if (taken == 0) inUse.erase(holder);
            return false;
        }
        taken += more;
        return true;
    }

    void Give(const std::string& holder, std::size_t back) {
        if (back == 0) return;
        const std::scoped_lock lock(mutex);
        const auto held = inUse.find(holder);
        if ((held->second -= back) == 0) inUse.erase(held);
    }

private:
    const std::size_t bytes;
    std::mutex mutex;
    std::map<std::string, std::size_t> inUse;  // none of them 0
};

}  // namespace salita
