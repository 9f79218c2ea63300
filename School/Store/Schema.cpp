#include "Store/Schema.h"

#include <fmt/core.h>

namespace salita {
namespace {

constexpr std::int64_t SchemaVersion = 2;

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

    // What has been tried, by whom, against which limit: `who` is an account's uid or a client's address.
    "CREATE TABLE throttle_counts (who {text} NOT NULL, kind {text} NOT NULL, attempts BIGINT NOT NULL,"
    " expires BIGINT NOT NULL, PRIMARY KEY (who, kind)) {keyed}",

    // The devices that have signed in to an account, by a hash of the mark that each keeps.
    "CREATE TABLE known_devices (uid {text} NOT NULL, mark_hash {text} NOT NULL, expires BIGINT NOT NULL,"
    " PRIMARY KEY (uid, mark_hash)) {keyed}",
};

/// From the version before it to each version.
constexpr std::string_view Upgrades[][5] = {
    {},
    {},
    {"ALTER TABLE wrong_guesses RENAME TO throttle_counts", "ALTER TABLE throttle_counts RENAME COLUMN uid TO who",
     "ALTER TABLE throttle_counts RENAME COLUMN secret TO kind",
     "ALTER TABLE throttle_counts RENAME COLUMN guesses TO attempts", Statements[8]},
};

void RunStatement(SqlConnection& sql, std::string_view statement) {
    const auto dialect = sql.GetDialect();
    sql.Run(fmt::format(fmt::runtime(statement), fmt::arg("text", dialect.text), fmt::arg("bytes", dialect.bytes),
                        fmt::arg("keyed", dialect.tableSuffix)));
}

/// 0 for a new database.
std::int64_t FindVersion(SqlConnection& sql) {
    if (sql.Run(sql.GetDialect().findVersionTable).empty()) return 0;
    const auto rows = sql.Run("SELECT version FROM school_version");
    const std::int64_t version = rows.size() == 1 ? std::stoll(rows[0][0]) : -1;
    if (version < 1 || version > SchemaVersion) throw StoreError("the database was made by another version of Salita");
    return version;
}

}  // namespace

bool HasSchema(SqlConnection& sql) {
    return FindVersion(sql) == SchemaVersion;
}

bool NeedsUpgrade(SqlConnection& sql) {
    const auto version = FindVersion(sql);
    return version > 0 && version < SchemaVersion;
}

void CreateSchema(SqlConnection& sql) {
    for (const auto statement : Statements) RunStatement(sql, statement);
    sql.Run("INSERT INTO school_version VALUES ($1)", {SchemaVersion});
}

void UpgradeSchema(SqlConnection& sql) {
    for (auto version = FindVersion(sql) + 1; version <= SchemaVersion; ++version) {
        for (const auto statement : Upgrades[version]) {
            if (!statement.empty()) RunStatement(sql, statement);
        }
    }
    sql.Run("UPDATE school_version SET version = $1", {SchemaVersion});
}

}  // namespace salita
