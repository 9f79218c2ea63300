#include "Store/Schema.h"

#include <fmt/core.h>

namespace salita {
namespace {

constexpr std::int64_t SchemaVersion = 1;

// Times are microseconds since 1970.
constexpr std::string_view Statements[] = {
    "CREATE TABLE school_version (version BIGINT NOT NULL)",

    "CREATE TABLE documents (collection {text} NOT NULL, id {text} NOT NULL, version BIGINT NOT NULL,"
    " fields {text} NOT NULL, PRIMARY KEY (collection, id))",

    // One row for each field of each document, so that any filter and any order is a range of this key.
    "CREATE TABLE field_index (collection {text} NOT NULL, field {text} NOT NULL, sort_key {bytes} NOT NULL,"
    " id {text} NOT NULL, PRIMARY KEY (collection, field, sort_key, id)) {keyed}",

    "CREATE TABLE accounts (uid {text} PRIMARY KEY, email {text} NOT NULL UNIQUE, password_hash {text} NOT NULL)",

    "CREATE TABLE sessions (token_hash {text} PRIMARY KEY, uid {text} NOT NULL, expires BIGINT NOT NULL) {keyed}",
    "CREATE INDEX sessions_by_uid ON sessions (uid)",
    "CREATE INDEX sessions_by_expiry ON sessions (expires)",

    "CREATE TABLE wrong_guesses (uid {text} NOT NULL, secret {text} NOT NULL, guesses BIGINT NOT NULL,"
    " expires BIGINT NOT NULL, PRIMARY KEY (uid, secret)) {keyed}",
};

}  // namespace

bool HasSchema(SqlConnection& sql) {
    if (sql.Run(sql.GetDialect().findVersionTable).empty()) return false;
    if (sql.Run("SELECT 1 FROM school_version WHERE version = $1", {SchemaVersion}).empty()) {
        throw StoreError("the database was made by another version of Salita");
    }
    return true;
}

void CreateSchema(SqlConnection& sql) {
    const auto dialect = sql.GetDialect();
    for (const auto statement : Statements) {
        sql.Run(fmt::format(fmt::runtime(statement), fmt::arg("text", dialect.text), fmt::arg("bytes", dialect.bytes),
                            fmt::arg("keyed", dialect.tableSuffix)));
    }
    sql.Run("INSERT INTO school_version VALUES ($1)", {SchemaVersion});
}

}  // namespace salita
