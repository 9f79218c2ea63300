#include "Server/WorkQueue.h"

#include <sys/resource.h>
#include <unistd.h>

namespace salita {

bool WorkQueue::TryAdd(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        if (isFinishing || jobs.size() >= mostWaiting) return false;
        if (jobs.size() >= idleThreads && threads.size() < mostThreads) threads.emplace_back([this] { Work(); });
        jobs.push_back(std::move(job));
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
    threads.clear();
}

void WorkQueue::Work() {
    if (priority == Priority::Low) setpriority(PRIO_PROCESS, gettid(), getpriority(PRIO_PROCESS, 0) + 5);
    std::unique_lock lock(mutex);
    while (true) {
        ++idleThreads;
        wake.wait(lock, [this] { return isFinishing || !jobs.empty(); });
        --idleThreads;
        if (jobs.empty()) return;
        const auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace salita
