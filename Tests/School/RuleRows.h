/*
 * Builds the rows of access rules tables, each pairing a request with a readable label and the
 * accounts it is allowed for. Set, Merge and Delete wrap a single write in a batch and pass
 * through Commit, while Get and List build their requests directly.
 */
#pragma once

#include "School/SchoolTest.h"

namespace salita {

/// One request of an access rules table, and which of the table's accounts it is allowed for, by their first letters.
struct RuleRow {
    std::string what;
    Visitor::Body request;
    std::string allowed;
};

inline RuleRow Get(const std::string& path, const char* allowed) {
    return {"get " + path, GetRequest{path}, allowed};
}

// The suffix tells a filtered query from a plain one on the same collection, which would otherwise
// fail under the same label.
inline RuleRow List(const Query& query, const char* allowed) {
    return {"list " + query.collection + (query.filters.empty() ? "" : ", filtered"), query, allowed};
}

inline RuleRow List(const std::string& collection, const char* allowed) {
    return List(Query(collection), allowed);
}

inline RuleRow Commit(const std::string& what, const Batch& batch, const char* allowed) {
    return {what, CommitRequest{batch.writes}, allowed};
}

inline RuleRow Set(const std::string& path, const Fields& fields, const char* allowed) {
    return Commit("set " + path, Batch().Set(path, fields), allowed);
}

inline RuleRow Merge(const std::string& path, const Fields& fields, const char* allowed) {
    return Commit("merge into " + path, Batch().Merge(path, fields), allowed);
}

inline RuleRow Delete(const std::string& path, const char* allowed) {
    return Commit("delete " + path, Batch().Delete(path), allowed);
}

}  // namespace salita
