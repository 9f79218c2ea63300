/*
 * Runs the work queue and the memory budget on real threads, with no server around them. The queue
 * test holds the only worker still so that the order of the waiting line is known. The budget test
 * lets eight threads race and keeps the highest amount seen in use.
 */
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "Server/MemoryBudget.h"
#include "Server/WorkQueue.h"

namespace salita {
namespace {

TEST(WorkQueue, ClientsTakeTurnsAndNoneFillsTheLine) {
    std::promise<void> started, gate;
    const auto opened = gate.get_future().share();
    std::vector<std::string> order;  // written by the queue's one thread
    const auto job = [&](const std::string& name) { return [&, name] { order.push_back(name); }; };
    {
        WorkQueue queue(1, 100, WorkQueue::Priority::Normal, 3);
        ASSERT_TRUE(queue.TryAdd([&] {
            started.set_value();
            opened.wait();
        }));
        // Until the worker sits in this first job, it could take a1 out of the line at once, and
        // a4 would then find a place.
        started.get_future().wait();
        for (const char* name : {"a1", "a2", "a3"}) EXPECT_TRUE(queue.TryAdd(job(name), "a"));
        EXPECT_FALSE(queue.TryAdd(job("a4"), "a"));
        EXPECT_TRUE(queue.TryAdd(job("b1"), "b"));
        gate.set_value();
    }
    EXPECT_THAT(order, testing::ElementsAre("a1", "b1", "a2", "a3"));
}

TEST(MemoryBudget, TakersAtOnceNeverHoldMoreThanTheWhole) {
    MemoryBudget budget(3);
    std::atomic<std::size_t> mostHeld = 0;
    {
        std::vector<std::jthread> takers;
        for (int thread = 0; thread < 8; ++thread) {
            takers.emplace_back([&] {
                for (int i = 0; i < 100'000; ++i) {
                    if (!budget.TryTake(2)) continue;
                    std::size_t held = budget.InUse(), most = mostHeld;
                    // A failed exchange reloads `most`, so the loop ends once another thread has
                    // stored as much.
                    while (held > most && !mostHeld.compare_exchange_weak(most, held)) {
                    }
                    budget.Give(2);
                }
            });
        }
    }
    // With 2 of the 3 taken, a second take of 2 would make 4 and is refused.
    EXPECT_EQ(mostHeld, 2);
    EXPECT_EQ(budget.InUse(), 0);
}

}  // namespace
}  // namespace salita
