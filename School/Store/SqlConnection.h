#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace salita {

/// The database cannot be reached, or failed at what it was asked.
struct StoreError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct SqlBytes {
    std::string_view bytes;
};

/// What a kind of database must provide to hold a school. Used by one thread at a time; failures are `StoreError`s.
class SqlConnection {
public:
    using Parameters = std::vector<std::variant<std::string_view, std::int64_t, SqlBytes>>;
    using Rows = std::vector<std::vector<std::string>>;

    /// The words in which the databases differ.
    struct Dialect {
        std::string_view text;  // a column type that sorts by bytes
        std::string_view bytes;
        std::string_view tableSuffix;  // of a table that is only reached by its key
        std::string_view findVersionTable;
    };

    virtual ~SqlConnection() = default;

    virtual Dialect GetDialect() const = 0;

    /// Begins a transaction that sees one state of the database.
    virtual void BeginReading() = 0;

    /// Begins a transaction once no other connection, of any process, is writing. Its commit is on disk when it ends.
    virtual void BeginWriting() = 0;

    /// Runs one statement, prepared on first use. Parameters are $1, $2 and so on, first named in that order.
    virtual Rows Run(std::string_view sql, const Parameters& parameters = {}) = 0;

    /// The same for a statement that gives no rows. It need not wait, so its failure may come from the next `Run`.
    virtual void Send(std::string_view sql, const Parameters& parameters = {}) { Run(sql, parameters); }
};

/// Opens one more connection to a database.
using SqlConnector = std::function<std::unique_ptr<SqlConnection>()>;

}  // namespace salita
