/*
 * Callers queue jobs by client under one mutex, and worker threads take them out by turns and run
 * them unlocked. Finishing refuses new jobs, but the workers leave only once nothing waits.
 */
#include "Server/WorkQueue.h"

#include <sys/resource.h>
#include <unistd.h>

namespace salita {

bool WorkQueue::TryAdd(std::function<void()> job, const std::string& client) {
    {
        const std::scoped_lock lock(mutex);
        const auto line = jobs.find(client);
        const std::size_t ahead = line == jobs.end() ? 0 : line->second.size();
        if (isFinishing || waiting >= mostWaiting || ahead >= mostWaitingForOne) return false;
        // Waiting jobs already claim idle threads: with one of each, 1 >= 1 starts another thread.
        if (waiting >= idleThreads && threads.size() < mostThreads) threads.emplace_back([this] { Work(); });
        if (ahead == 0) turns.push_back(client);
        jobs[client].push_back(std::move(job));
        ++waiting;
    }
    wake.notify_one();
    return true;
}

void WorkQueue::Finish() {
    {
        const std::scoped_lock lock(mutex);
        isFinishing = true;
    }
    wake.notify_all();
    // Destroying a jthread joins it; holding the mutex here would deadlock, since workers need it
    // to drain the queue.
    threads.clear();
}

void WorkQueue::Work() {
    if (priority == Priority::Low) setpriority(PRIO_PROCESS, gettid(), getpriority(PRIO_PROCESS, 0) + 5);
    std::unique_lock lock(mutex);
    while (true) {
        ++idleThreads;
        wake.wait(lock, [this] { return isFinishing || waiting > 0; });
        --idleThreads;
        if (waiting == 0) return;
        const auto line = jobs.find(turns.front());
        turns.pop_front();
        const auto job = std::move(line->second.front());
        line->second.pop_front();
        --waiting;
        if (line->second.empty()) {
            jobs.erase(line);
        } else {
            // If A has three jobs waiting and B one, they are taken A, B, A, A.
            turns.push_back(line->first);
        }
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace salita
