#pragma once

#include "Cloud/Model/Request.h"
#include "Store/SqlConnection.h"

namespace salita {

/// The documents and their index, within one transaction. It knows no access rules, and expects valid paths.
class DocumentTable {
public:
    explicit DocumentTable(SqlConnection& sql) : sql(sql) {}

    Document Get(const std::string& path);

    /// Throws `BadInput` rather than give only a part of more than 1,000 documents or 1 MiB.
    std::vector<Document> Find(const Query& query);

    /// Visits the documents at and under a path, or all of them for "", a collection at a time.
    void ForEach(const std::string& path, const std::function<void(const Document&)>& visit);

    struct Usage {
        std::int64_t documents = 0;
        std::int64_t bytes = 0;  // of their fields, as JSON
    };

    /// Of the documents under a document, in its subcollections and theirs.
    Usage UsageUnder(const std::string& path);

    /// `stored` is the document as `Get` gave it in this transaction.
    void Put(const Document& stored, const Fields& fields);
    void Remove(const Document& stored);

private:
    void Reindex(const Document& stored, const Fields& fields);

    SqlConnection& sql;
};

/// Throws `BadInput` unless the fields are small enough for one document; otherwise gives their bytes, as JSON.
std::int64_t RequireStorableSize(const Fields& fields);

/// Bytes of the fields, as JSON.
std::int64_t StoredSize(const Fields& fields);

}  // namespace salita
