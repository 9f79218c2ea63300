/*
 * Builds queries and batches through chained calls and gives each status its name. The builder
 * methods change the object they are called on and return it by reference; they check nothing,
 * which `Validate` does later.
 */
#include "Cloud/Model/Request.h"

namespace salita {

Query& Query::Where(std::string field, Value equals) {
    // Filters are keyed by field, so a second one on the same field replaces the first:
    // `Where("a", 1).Where("a", 2)` keeps only 2.
    filters.insert_or_assign(std::move(field), std::move(equals));
    return *this;
}

Query& Query::OrderBy(std::string field) {
    orderBy = std::move(field);
    return *this;
}

Query& Query::Limit(int count) {
    limit = count;
    return *this;
}

Batch& Batch::Set(std::string path, Fields fields) {
    writes.push_back({Write::Kind::Set, std::move(path), std::move(fields)});
    return *this;
}

Batch& Batch::Merge(std::string path, Fields fields) {
    writes.push_back({Write::Kind::Merge, std::move(path), std::move(fields)});
    return *this;
}

Batch& Batch::Update(std::string path, Fields fields) {
    writes.push_back({Write::Kind::Update, std::move(path), std::move(fields)});
    return *this;
}

Batch& Batch::Delete(std::string path) {
    writes.push_back({Write::Kind::Delete, std::move(path), {}});
    return *this;
}

// `ErrorNamed` in Wire.cpp matches these names in responses, so changing one changes the protocol.
std::string_view CloudStatus::Name() const {
    switch (error) {
        case CloudError::None: return "Available";
        case CloudError::Invalid: return "Invalid";
        case CloudError::Unauthenticated: return "Unauthenticated";
        case CloudError::Denied: return "Denied";
        case CloudError::NotFound: return "NotFound";
        case CloudError::AlreadyExists: return "AlreadyExists";
        case CloudError::Conflict: return "Conflict";
        case CloudError::Throttled: return "Throttled";
        case CloudError::Unavailable: return "Unavailable";
        case CloudError::TimedOut: return "TimedOut";
    }
    // Reached only with a value outside the enumeration.
    return "";
}

}  // namespace salita
