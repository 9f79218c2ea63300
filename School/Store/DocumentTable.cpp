/*
 * Stores documents as JSON text and keeps a second table, `field_index`, with one row for each
 * field of each document, keyed by a sortable form of its value. `Find` reads the index when a
 * query filters or orders, and `ForEach` and `UsageUnder` walk the documents by collection. `Put`
 * and `Remove` write the document and then let `Reindex` bring the index into line. Both rely on
 * being given the document as it is stored now, since the index is changed only by the difference.
 */
#include "Store/DocumentTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

#include "Cloud/Model/Json.h"
#include "Store/IndexKey.h"
#include "Store/Secrets.h"

namespace salita {
namespace {

constexpr std::size_t MostResults = 1000;
// Measured on the stored JSON text of all matches together.
constexpr std::size_t LargestResult = 1024 * 1024;

// `FromRow` reads these columns by position, so their order must not change alone.
constexpr std::string_view Select = "SELECT d.collection, d.id, d.version, d.fields";

Document FromRow(const std::vector<std::string>& row) {
    Document document{.path = row[0] + '/' + row[1], .version = std::stoll(row[2])};
    try {
        document.fields = FieldsFromJson(ParseJsonObject(row[3]));
    } catch (const BadInput& error) {
        // Turned into `StoreError`, since stored text that does not parse is not the fault of the
        // request, as `BadInput` would suggest.
        throw StoreError(fmt::format("the document {} is damaged: {}", document.path, error.what()));
    }
    return document;
}

/// Reads one range of the index: the first filter's, or else the order's. Other filters are tested by key.
SqlConnection::Rows SelectMatches(SqlConnection& sql, const Query& query, std::int64_t limit) {
    // Read from the documents themselves, since a document without fields has no row in the index.
    if (query.filters.empty() && query.orderBy.empty()) {
        return sql.Run(fmt::format("{} FROM documents d WHERE d.collection = $1 ORDER BY d.id LIMIT $2", Select),
                       {query.collection, limit});
    }

    SqlConnection::Parameters parameters{query.collection};
    // A deque leaves its earlier strings in place as it grows, so anything that refers to them
    // stays valid.
    std::deque<std::string> keys;
    std::string conditions;
    for (const auto& [field, value] : query.filters) {
        // The collection is $1, so the first filter takes $2 and $3, the second $4 and $5. `keys`
        // is still empty for the first, which alone picks the range.
        const auto next = parameters.size() + 1;
        conditions += keys.empty() ? " AND i.field = $2 AND i.sort_key = $3"
                                   : fmt::format(
                                         " AND EXISTS (SELECT 1 FROM field_index f WHERE f.collection = $1"
                                         " AND f.field = ${} AND f.sort_key = ${} AND f.id = i.id)",
                                         next, next + 1);
        parameters.emplace_back(field);
        parameters.emplace_back(SqlBytes{keys.emplace_back(IndexKey(value))});
    }
    if (query.filters.empty()) {
        conditions = " AND i.field = $2";
        parameters.emplace_back(query.orderBy);
    }
    parameters.emplace_back(limit);
    // After two filters the limit is the sixth parameter, $6. With a filter all sort keys are
    // equal, so rows come by id; with only an order they come by value, and documents that lack
    // the field are absent.
    return sql.Run(fmt::format("{} FROM field_index i CROSS JOIN documents d WHERE i.collection = $1{}"
                               " AND d.collection = $1 AND d.id = i.id ORDER BY i.sort_key, i.id LIMIT ${}",
                               Select, conditions, parameters.size()),
                   parameters);
}

}  // namespace

Document DocumentTable::Get(const std::string& path) {
    static const auto Statement = fmt::format("{} FROM documents d WHERE d.collection = $1 AND d.id = $2", Select);
    const Document missing{.path = path};
    const auto rows = sql.Run(Statement, {missing.Collection(), missing.Id()});
    // A document that is not there comes back with its path alone, which `Put` can take to insert
    // it.
    return rows.empty() ? missing : FromRow(rows.front());
}

std::vector<Document> DocumentTable::Find(const Query& query) {
    const bool isSortedHere = !query.filters.empty() && !query.orderBy.empty();
    // One more than the most allowed, so that a 1001st match shows itself and is refused below
    // rather than silently cut off. A caller's limit of 20 reads just 20.
    const std::size_t limit = std::min<std::size_t>(query.limit.value_or(INT32_MAX), MostResults + 1);

    std::vector<Document> found;
    std::size_t bytes = 0;
    // When sorting happens here, the caller's limit must wait: the first 20 by id need not be the
    // first 20 in order. So even a small limit fails when more than 1000 documents match the
    // filters.
    for (const auto& row : SelectMatches(sql, query, static_cast<int>(isSortedHere ? MostResults + 1 : limit))) {
        bytes += row.back().size();
        if (found.size() == MostResults || bytes > LargestResult) throw BadInput("The query matches too much.");
        found.push_back(FromRow(row));
    }
    if (isSortedHere) {
        // Drops documents without the field, as reading the order from the index would.
        std::erase_if(found, [&](const Document& document) { return !document.Has(query.orderBy); });
        // Rows arrive by id and the sort is stable, so equal values stay in order of id, just as
        // the index gives them.
        std::ranges::stable_sort(found, {},
                                 [&](const Document& document) { return IndexKey(document[query.orderBy]); });
        if (found.size() > limit) found.resize(limit);
    }
    return found;
}

void DocumentTable::ForEach(const std::string& path, const std::function<void(const Document&)>& visit) {
    // The document at the path lies in its parent collection, which the walk below does not reach.
    if (IsDocumentPath(path)) {
        if (const auto top = Get(path); top.Exists()) visit(top);
    }

    // Collections that begin with the path lie together, among them any whose last id merely begins alike.
    const auto page = fmt::format(
        "{} FROM documents d WHERE (d.collection, d.id) > ($1, $2) ORDER BY d.collection, d.id LIMIT 200", Select);
    std::string collection = path, id;
    // Each page starts after the last row read, not at a numbered offset, so a visit that deletes
    // its document makes the next page skip nothing.
    for (SqlConnection::Rows rows; !(rows = sql.Run(page, {collection, id})).empty();) {
        for (const auto& row : rows) {
            collection = row[0];
            id = row[1];
            if (!collection.starts_with(path)) return;
            // For "classes/7" this takes "classes/7/students" and passes over
            // "classes/70/students".
            if (path.empty() || collection == path || collection[path.size()] == '/') visit(FromRow(row));
        }
    }
}

DocumentTable::Usage DocumentTable::UsageUnder(const std::string& path) {
    // The collections that begin with the path and "/", which sorts just before "0".
    const auto rows = sql.Run(
        "SELECT COUNT(*), COALESCE(SUM(LENGTH(fields)), 0) FROM documents WHERE collection > $1 AND collection < $2",
        {path + "/", path + "0"});
    return {std::stoll(rows[0][0]), std::stoll(rows[0][1])};
}

void DocumentTable::Put(const Document& stored, const Fields& fields) {
    // Versions are random, so a document that is deleted and made again never repeats one.
    sql.Send(stored.Exists() ? "UPDATE documents SET version = $1, fields = $2 WHERE collection = $3 AND id = $4"
                             : "INSERT INTO documents (version, fields, collection, id) VALUES ($1, $2, $3, $4)",
             {RandomVersion(), ToJson(fields).dump(), stored.Collection(), stored.Id()});
    Reindex(stored, fields);
}

void DocumentTable::Remove(const Document& stored) {
    sql.Send("DELETE FROM documents WHERE collection = $1 AND id = $2", {stored.Collection(), stored.Id()});
    // With no new fields, every index row of the document differs and is deleted.
    Reindex(stored, {});
}

void DocumentTable::Reindex(const Document& stored, const Fields& fields) {
    const auto collection = stored.Collection(), id = stored.Id();
    const auto forEachDifference = [&](const Fields& these, const Fields& those, std::string_view statement) {
        for (const auto& [name, value] : these) {
            // A field with the same value on both sides costs no write.
            if (const auto other = those.find(name); other != those.end() && other->second == value) continue;
            sql.Send(statement, {collection, name, SqlBytes{IndexKey(value)}, id});
        }
    };
    // Old rows go first. A score changed from 1 to 2 loses its row for 1, then gains one for 2;
    // were two unequal values to share a sort key, the other order would delete the new row.
    forEachDifference(stored.fields, fields,
                      "DELETE FROM field_index WHERE collection = $1 AND field = $2 AND sort_key = $3 AND id = $4");
    forEachDifference(fields, stored.fields, "INSERT INTO field_index VALUES ($1, $2, $3, $4)");
}

std::int64_t RequireStorableSize(const Fields& fields) {
    // Measures the same JSON text that `Put` writes, so the limit applies to what is stored.
    const auto size = ToJson(fields).dump().size();
    if (size > LargestDocument) throw BadInput("A document holds at most 128 KiB.");
    return static_cast<std::int64_t>(size);
}

std::int64_t StoredSize(const Fields& fields) {
    return static_cast<std::int64_t>(ToJson(fields).dump().size());
}

}  // namespace salita
