#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace salita {

/// Runs jobs in the order given, on up to `mostThreads` threads that are started as they are needed.
class WorkQueue {
public:
    enum class Priority { Normal, Low };

    WorkQueue(std::size_t mostThreads, std::size_t mostWaiting, Priority priority = Priority::Normal)
        : mostThreads(mostThreads), mostWaiting(mostWaiting), priority(priority) {}

    ~WorkQueue() { Finish(); }

    /// False when too many jobs are waiting, or after `Finish`.
    bool TryAdd(std::function<void()> job);

    /// Waits for every job that was taken.
    void Finish();

private:
    void Work();

    const std::size_t mostThreads;
    const std::size_t mostWaiting;
    const Priority priority;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
    std::size_t idleThreads = 0;
    bool isFinishing = false;
};

}  // namespace salita
