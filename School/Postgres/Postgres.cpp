#include "Postgres/Postgres.h"

#include <fmt/core.h>
#include <libpq-fe.h>

#include <deque>
#include <map>
#include <utility>

#include "Cloud/Model/Value.h"

namespace salita {
namespace {

// Every statement is a look-up in one key or a range of it. The planner is held to that, since a prepared plan that
// was made while a table was small would otherwise go on scanning it when it is large.
constexpr char Settings[] =
    "SET client_encoding = 'UTF8'; SET client_min_messages = error; SET lock_timeout = '8s';"
    "SET plan_cache_mode = force_generic_plan; SET enable_seqscan = off; SET enable_bitmapscan = off;"
    "SET enable_hashjoin = off; SET enable_mergejoin = off; SET enable_material = off; SET jit = off;"
    "SET join_collapse_limit = 1;"
    "SELECT set_config('synchronous_commit', 'on', false) WHERE current_setting('synchronous_commit') = 'off'";

/// Statements go down a pipeline, and only one that gives rows costs a round trip.
class PostgresConnection : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& address) {
        // What the address says wins over the defaults before it.
        const char* keys[] = {"connect_timeout", "tcp_user_timeout", "application_name", "dbname", nullptr};
        const char* values[] = {"5", "15000", "salita-school", address.c_str(), nullptr};
        connection.reset(PQconnectdbParams(keys, values, 1));
        Require(PQstatus(connection.get()) == CONNECTION_OK);
        Require(IsSuccess(Result(PQexec(connection.get(), Settings), PQclear)));
        Require(PQenterPipelineMode(connection.get()));
    }

    Dialect GetDialect() const override {
        return {"TEXT COLLATE \"C\"", "BYTEA", "",
                "SELECT 1 FROM pg_tables WHERE tablename = 'school_version' AND schemaname = current_schema()"};
    }

    void BeginReading() override { Run("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"); }

    /// All servers take turns at one lock, so the access rules judge a write against a state that cannot change under
    /// them. A server that hangs while holding it is cut off.
    void BeginWriting() override {
        Run("BEGIN ISOLATION LEVEL READ COMMITTED");
        Send("SET LOCAL idle_in_transaction_session_timeout = '5s'");
        Run("SELECT pg_advisory_xact_lock(hashtext('salita school'))");
    }

    Rows Run(std::string_view sql, const Parameters& parameters = {}) override {
        Send(sql, parameters);
        const Result result = AwaitLastResult();
        Rows rows(PQntuples(result.get()));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < PQnfields(result.get()); ++column) {
                rows[row].emplace_back(PQgetvalue(result.get(), row, column), PQgetlength(result.get(), row, column));
            }
        }
        return rows;
    }

    /// Texts and bytes are sent as they are, with their length; integers in digits.
    void Send(std::string_view sql, const Parameters& parameters = {}) override {
        std::deque<std::string> digits;
        std::vector<const char*> values;
        std::vector<int> lengths, isBinary;
        const auto add = [&](std::string_view bytes, bool binary) {
            values.push_back(bytes.empty() ? "" : bytes.data());
            lengths.push_back(static_cast<int>(bytes.size()));
            isBinary.push_back(binary);
        };
        const Overloaded bind{
            [&](std::int64_t integer) { add(digits.emplace_back(std::to_string(integer)), false); },
            [&](std::string_view text) { add(text, true); },
            [&](SqlBytes blob) { add(blob.bytes, true); },
        };
        for (const auto& parameter : parameters) std::visit(bind, parameter);
        Require(PQsendQueryPrepared(connection.get(), Prepared(sql).c_str(), static_cast<int>(values.size()),
                                    values.data(), lengths.data(), isBinary.data(), 0));
    }

private:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    static bool IsSuccess(const Result& result) {
        return PQresultStatus(result.get()) == PGRES_COMMAND_OK || PQresultStatus(result.get()) == PGRES_TUPLES_OK;
    }

    /// A message's later lines hold details, which may quote stored values.
    [[noreturn]] static void Fail(std::string_view message) {
        throw StoreError(fmt::format("PostgreSQL: {}", message.substr(0, message.find('\n'))));
    }

    void Require(bool succeeded) const {
        if (!succeeded) Fail(PQerrorMessage(connection.get()));
    }

    /// Takes the result of every statement that was sent, and throws for the first that failed.
    Result AwaitLastResult() {
        Require(PQpipelineSync(connection.get()));
        Result last(nullptr, PQclear);
        for (bool wasGap = false;;) {
            Result next(PQgetResult(connection.get()), PQclear);

            // No result stands between two statements, and none twice means that no more will come.
            const bool isSecondGap = std::exchange(wasGap, !next) && !next;
            Require(PQstatus(connection.get()) == CONNECTION_OK && !isSecondGap);
            if (!next) continue;
            if (PQresultStatus(next.get()) == PGRES_PIPELINE_SYNC) break;
            if (!last || IsSuccess(last)) last = std::move(next);
        }
        if (!IsSuccess(last)) Fail(PQresultErrorMessage(last.get()));
        return last;
    }

    const std::string& Prepared(std::string_view sql) {
        if (const auto known = names.find(sql); known != names.end()) return known->second;
        const auto name = fmt::format("s{}", names.size());
        Require(PQsendPrepare(connection.get(), name.c_str(), std::string(sql).c_str(), 0, nullptr));
        AwaitLastResult();
        return names.emplace(sql, name).first->second;
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> connection{nullptr, PQfinish};
    std::map<std::string, std::string, std::less<>> names;  // of prepared statements, by their text
};

}  // namespace

bool IsPostgresAddress(std::string_view address) {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

SqlConnector PostgresDatabase(std::string address) {
    // libpq's own complaint would quote the address, password and all.
    PQconninfoOption* options = PQconninfoParse(address.c_str(), nullptr);
    if (!options) throw StoreError("the PostgreSQL address must read like postgresql://USER@HOST:PORT/DATABASE");
    PQconninfoFree(options);
    return [address = std::move(address)] { return std::make_unique<PostgresConnection>(address); };
}

}  // namespace salita
