/*
 * Runs SQL against one SQLite file, in write-ahead mode so that readers and a writer do not block
 * each other. `Run` takes a statement through preparing, binding, stepping and resetting, and
 * gives every cell back as text. Prepared statements stay cached under their SQL for the life of
 * the connection. Failures pass through `Check`, which turns them into a `StoreError` with
 * SQLite's own message.
 */
#include "Store/Sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <map>
#include <thread>

#include "Cloud/Model/Value.h"

namespace salita {
namespace {

constexpr int BusyMilliseconds = 8000;

class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file) : file(file) {
        // Opening and closing the file here would drop the locks of this process's other connections.
        mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);

        sqlite3* opened = nullptr;
        // NOMUTEX leaves out SQLite's lock around the connection, which relies on one thread using
        // it at a time.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
        // SQLite usually hands over a handle even when opening fails. Owning it before the check
        // lets `Check` read its message and still closes it.
        database.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, BusyMilliseconds);
        UseWriteAheadLog();
        // In write-ahead mode, FULL syncs the log at each commit; NORMAL could lose the latest
        // commits in a power cut.
        Run("PRAGMA synchronous = FULL");
    }

    Dialect GetDialect() const override {
        return {"TEXT", "BLOB", "WITHOUT ROWID", "SELECT 1 FROM sqlite_master WHERE name = 'school_version'"};
    }

    void BeginReading() override { Run("BEGIN"); }
    // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout. A plain BEGIN
    // would ask for it at the first write, where a transaction that has already read can be
    // refused.
    void BeginWriting() override { Run("BEGIN IMMEDIATE"); }

    Rows Run(std::string_view sql, const Parameters& parameters = {}) override {
        // Resets the cached statement on every way out, exceptions included, so that it can be
        // bound again and does not hold its read open.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> inUse(Prepared(sql), sqlite3_reset);
        sqlite3_stmt* statement = inUse.get();
        Bind(statement, parameters);

        Rows rows;
        int result;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            auto& row = rows.emplace_back(sqlite3_column_count(statement));
            for (int column = 0; auto& cell : row) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                // A NULL cell stays an empty string, so callers cannot tell the two apart. The
                // length is asked for after the text, as SQLite requires, and keeps any zero bytes
                // inside.
                if (text) cell.assign(text, sqlite3_column_bytes(statement, column));
                ++column;
            }
        }
        if (result != SQLITE_DONE) Check(result);
        return rows;
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Check(int result) const {
        if (result != SQLITE_OK) throw StoreError(fmt::format("{}: {}", file.string(), sqlite3_errmsg(database.get())));
    }

    /// When two processes switch a new file at once, SQLite refuses one of them without waiting.
    void UseWriteAheadLog() {
        int result = SQLITE_BUSY;
        for (int attempt = 0; attempt < 5 && result == SQLITE_BUSY; ++attempt) {
            // The waits are 0, 50, 100, 150 and 200 ms, so a file that stays busy fails after
            // about half a second.
            std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 50));
            result = sqlite3_exec(database.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        }
        Check(result);
    }

    sqlite3_stmt* Prepared(std::string_view sql) {
        if (const auto known = statements.find(sql); known != statements.end()) return known->second.get();
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
        statements.emplace(sql, Statement(statement, sqlite3_finalize));
        return statement;
    }

    void Bind(sqlite3_stmt* statement, const Parameters& parameters) const {
        int index = 0;
        const Overloaded bind{
            [&](std::int64_t integer) { return sqlite3_bind_int64(statement, ++index, integer); },
            [&](std::string_view text) {
                const char* start = text.empty() ? "" : text.data();  // a null pointer would bind NULL
                // SQLITE_STATIC makes no copy, so the caller's text must live until the statement
                // has been stepped, which `Run` does before it returns.
                return sqlite3_bind_text64(statement, ++index, start, text.size(), SQLITE_STATIC, SQLITE_UTF8);
            },
            [&](SqlBytes blob) {
                return sqlite3_bind_blob64(statement, ++index, blob.bytes.data(), blob.bytes.size(), SQLITE_STATIC);
            },
        };
        for (const auto& parameter : parameters) Check(std::visit(bind, parameter));
    }

    std::filesystem::path file;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{nullptr, sqlite3_close};
    // Declared after `database` so that it is destroyed first: `sqlite3_close` refuses to close a
    // connection that still has unfinalized statements.
    std::map<std::string, Statement, std::less<>> statements;
};

}  // namespace

SqlConnector SqliteFile(std::filesystem::path file) {
    // An absolute path is never taken for one of SQLite's special names, such as ":memory:".
    return [file = std::filesystem::absolute(file)] { return std::make_unique<SqliteConnection>(file); };
}

}  // namespace salita
