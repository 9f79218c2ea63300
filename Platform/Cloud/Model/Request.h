#pragma once

#include "Cloud/Model/Document.h"

namespace salita {

/// Documents of one collection: `Query(path).Where("isPublished", true).OrderBy("order").Limit(10)`. Without an order,
/// and among equals, they come by id.
struct Query {
    Query() = default;
    explicit Query(std::string collection) : collection(std::move(collection)) {}

    Query& Where(std::string field, Value equals);

    /// Ascending. A document without the field is left out.
    Query& OrderBy(std::string field);
    Query& Limit(int count);

    std::string collection;
    Fields filters;
    std::string orderBy;
    std::optional<int> limit;
};

struct Write {
    enum class Kind { Set, Merge, Update, Delete };

    Kind kind = Kind::Set;
    std::string path;
    Fields fields;
};

/// Writes that happen together or not at all, each to a different document.
struct Batch {
    /// Replaces the whole document.
    Batch& Set(std::string path, Fields fields);

    /// Keeps the fields that it does not name, and creates a missing document.
    Batch& Merge(std::string path, Fields fields);

    /// Keeps the fields that it does not name, and fails on a missing document.
    Batch& Update(std::string path, Fields fields);

    /// Subcollections stay. A missing document is no error.
    Batch& Delete(std::string path);

    std::vector<Write> writes;
};

enum class CloudError {
    None,
    Invalid,          // the request is malformed or too large
    Unauthenticated,  // wrong email or password, or nobody is signed in
    Denied,           // by the access rules
    NotFound,
    AlreadyExists,
    Conflict,  // a document changed after a transaction read it
    Throttled,
    Unavailable,
    TimedOut,
};

/// How a call ended.
struct CloudStatus {
    CloudError error = CloudError::None;
    std::string message;  // English; empty on success

    bool Ok() const { return error == CloudError::None; }

    /// "Available" on success, otherwise the name of the error.
    std::string_view Name() const;
};

struct CloudUser {
    std::string uid;
    std::string email;
    std::string deviceMark;  // of a sign-in in the game: for the device to keep and send with its next sign-in
};

struct CheckRequest {};

struct SignUpRequest {
    std::string fullName;
    std::string email;
    std::string password;
};

struct SignInRequest {
    std::string email;
    std::string password;
    std::string device;  // the mark that an earlier sign-in on this device gave, or ""; a secret like the password
};

struct SignOutRequest {};

struct GetRequest {
    std::string path;
};

struct CommitRequest {
    std::vector<Write> writes;
    std::map<std::string, std::int64_t> readVersions;  // by path; the commit fails if one is out of date
};

/// What a client asks of the school.
struct Request {
    std::variant<CheckRequest, SignUpRequest, SignInRequest, SignOutRequest, GetRequest, Query, CommitRequest> body;
    std::string token;
};

struct Response {
    CloudStatus status;
    std::vector<Document> documents;  // of a get (always one) or a query
    CloudUser user;                   // of a sign-in or a sign-up
    std::string token;                // of a sign-in
    std::string device;               // of a sign-in: the mark for this device to keep and send with its next one

    static Response Failure(CloudError error, std::string message) { return {.status = {error, std::move(message)}}; }
};

}  // namespace salita
