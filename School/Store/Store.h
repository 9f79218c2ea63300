#pragma once

#include <condition_variable>
#include <mutex>

#include "Store/AccountTable.h"
#include "Store/DocumentTable.h"

namespace salita {

/// Everything that a school keeps, as one transaction sees it.
struct Tables {
    explicit Tables(SqlConnection& sql) : documents(sql), accounts(sql), sql(sql) {}

    /// Changes the database and back, so that the commit fails if the database cannot be written, where nothing else
    /// would change. SQLite writes nothing for a row that is set to what it holds.
    void ProveWritable() {
        for (int turn = 0; turn < 2; ++turn) sql.Run("UPDATE school_version SET version = -version");
    }

    DocumentTable documents;
    AccountTable accounts;

private:
    SqlConnection& sql;
};

/// A school's database, of either kind. Safe on any thread, and beside other processes on the same database.
class Store {
public:
    using Work = std::function<void(Tables&)>;

    /// Makes the tables of a new database, and runs `fillNew` in the same transaction; brings those of an earlier
    /// version up to date.
    explicit Store(SqlConnector connect, const Work& fillNew = {});

    /// Reads run side by side, and never wait for a write.
    void Read(const Work& work);

    /// Returns when what `work` wrote is on disk; if it throws, nothing of it is kept. Writes run one after another,
    /// and those that wait together share one commit, so `work` may run on another thread, and more than once.
    void Write(const Work& work);

private:
    struct PendingWrite {
        const Work& work;
        std::exception_ptr failure;
        bool isDone = false;
    };

    using Connection = std::unique_ptr<SqlConnection>;

    void Begin(Connection& connection, void (SqlConnection::*begin)());
    void CommitTogether(std::vector<PendingWrite*> group);
    Connection BorrowReader();
    void ReturnReader(Connection reader);

    const SqlConnector connect;

    std::mutex readersMutex;
    std::condition_variable readerReturned;
    std::vector<Connection> idleReaders;  // an empty one is opened when it is first needed

    std::mutex writesMutex;
    std::condition_variable groupEnded;
    std::vector<PendingWrite*> waiting;
    bool isWriting = false;
    Connection writer;  // belongs to the thread that set isWriting
};

}  // namespace salita
