/*
 * Lends out pooled connections for reads and funnels all writes through a single one. A writing
 * thread queues its work; if no group is being written, it takes the whole queue and commits it in
 * one transaction, while later arrivals queue for the next group. `writesMutex` guards the queue
 * and the flags but is not held during the database work, so threads can go on queueing.
 */
#include "Store/Store.h"

#include <utility>

#include "Store/Schema.h"

namespace salita {
namespace {

constexpr std::size_t MostReaders = 8;

/// A connection that cannot even roll back is closed, which does the same.
void RollBack(std::unique_ptr<SqlConnection>& connection) {
    try {
        if (connection) connection->Run("ROLLBACK");
    } catch (const StoreError&) {
        connection.reset();
    }
}

}  // namespace

Store::Store(SqlConnector connect, const Work& fillNew) : connect(std::move(connect)), idleReaders(MostReaders) {
    writer = this->connect();
    // Looked at first without the write lock, so opening an up-to-date database does not wait for
    // a writer. The look inside `Write` is the one that decides.
    if (HasSchema(*writer)) return;
    Write([&](Tables& tables) {
        if (HasSchema(*writer)) return;  // another process was quicker
        if (NeedsUpgrade(*writer)) return UpgradeSchema(*writer);
        CreateSchema(*writer);
        if (fillNew) fillNew(tables);
    });
}

void Store::Read(const Work& work) {
    Connection reader = BorrowReader();
    try {
        Begin(reader, &SqlConnection::BeginReading);
        Tables tables(*reader);
        work(tables);
        reader->Run("COMMIT");
    } catch (...) {
        RollBack(reader);
        // Goes back even if `RollBack` emptied it. The pool must keep its 8 slots, and `Begin`
        // reconnects an empty one.
        ReturnReader(std::move(reader));
        throw;
    }
    ReturnReader(std::move(reader));
}

void Store::Write(const Work& work) {
    // Lives on this thread's stack while others hold a pointer to it, so the thread must not leave
    // before `isDone` is set.
    PendingWrite mine{work};
    std::unique_lock lock(writesMutex);
    waiting.push_back(&mine);
    groupEnded.wait(lock, [&] { return mine.isDone || !isWriting; });
    if (!mine.isDone) {
        const auto group = std::exchange(waiting, {});
        isWriting = true;
        lock.unlock();
        CommitTogether(group);
        lock.lock();
        isWriting = false;
        for (auto* write : group) write->isDone = true;
        groupEnded.notify_all();
    }
    lock.unlock();
    if (mine.failure) std::rethrow_exception(mine.failure);
}

/// A connection that has stood idle may have lost its database to a restart, so a failure gets one more try.
void Store::Begin(Connection& connection, void (SqlConnection::*begin)()) {
    try {
        if (connection) return (*connection.*begin)();
    } catch (const StoreError&) {
        connection.reset();
    }
    // Outside the try, so a second failure reaches the caller.
    connection = connect();
    (*connection.*begin)();
}

void Store::CommitTogether(std::vector<PendingWrite*> group) {
    while (!group.empty()) {
        PendingWrite* running = nullptr;
        try {
            Begin(writer, &SqlConnection::BeginWriting);
            Tables tables(*writer);
            for (auto* write : group) (running = write)->work(tables);
            running = nullptr;
            writer->Run("COMMIT");
            return;
        } catch (...) {
            RollBack(writer);
            // No work was running, so beginning or committing failed, and that fails the whole
            // group.
            if (!running) {
                for (auto* write : group) write->failure = std::current_exception();
                return;
            }
            // The others start again without the one that failed.
            running->failure = std::current_exception();
            // If B throws in a group of A, B and C, the rollback also undoes A; A and C then run
            // in a new transaction.
            std::erase(group, running);
        }
    }
}

Store::Connection Store::BorrowReader() {
    std::unique_lock lock(readersMutex);
    readerReturned.wait(lock, [this] { return !idleReaders.empty(); });
    Connection reader = std::move(idleReaders.back());
    idleReaders.pop_back();
    return reader;
}

void Store::ReturnReader(Connection reader) {
    const std::scoped_lock lock(readersMutex);
    idleReaders.push_back(std::move(reader));
    readerReturned.notify_one();
}

}  // namespace salita
