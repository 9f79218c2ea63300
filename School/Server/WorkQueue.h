#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace salita {

/// Runs jobs on up to `mostThreads` threads that are started as they are needed. The clients whose jobs wait take
/// turns, one job each, and each client's jobs run in the order given; so a client that sends many delays the others
/// little.
class WorkQueue {
public:
    enum class Priority { Normal, Low };

    WorkQueue(std::size_t mostThreads, std::size_t mostWaiting, Priority priority = Priority::Normal,
              std::size_t mostWaitingForOne = SIZE_MAX)
        : mostThreads(mostThreads),
          mostWaiting(mostWaiting),
          mostWaitingForOne(mostWaitingForOne),
          priority(priority) {}

    ~WorkQueue() { Finish(); }

    /// False when too many jobs are waiting, of all clients or of this one, or after `Finish`.
    bool TryAdd(std::function<void()> job, const std::string& client = "");

    /// Waits for every job that was taken.
    void Finish();

private:
    void Work();

    const std::size_t mostThreads;
    const std::size_t mostWaiting;
    const std::size_t mostWaitingForOne;
    const Priority priority;

    std::mutex mutex;
    std::condition_variable wake;
    std::map<std::string, std::deque<std::function<void()>>> jobs;  // by client, none of them empty
    std::deque<std::string> turns;                                  // each client with jobs, once
    std::size_t waiting = 0;
    std::vector<std::jthread> threads;
    std::size_t idleThreads = 0;
    bool isFinishing = false;
};

}  // namespace salita
