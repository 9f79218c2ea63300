#include "Service/DocumentRequests.h"

#include <fmt/core.h>

#include "Cloud/Model/Validation.h"

namespace salita {
namespace {

Response Refusal(const Access& access, std::string_view verb, std::string_view path) {
    if (!access.throttled.empty()) return Response::Failure(CloudError::Throttled, access.throttled);
    return Response::Failure(CloudError::Denied, fmt::format("This account may not {} {}.", verb, path));
}

/// Said only of a write that is allowed, so that nobody learns what they may not read.
CloudStatus CanStore(const Change& change) {
    if (change.write.kind == Write::Kind::Update && !change.before.Exists()) {
        return {CloudError::NotFound, fmt::format("There is no {} to update.", change.write.path)};
    }
    for (const auto& [name, value] : change.write.fields) {
        const auto stored = change.before.fields.find(name);
        const bool isKept = change.write.kind != Write::Kind::Set && stored != change.before.fields.end();
        if (value.If<Increment>() && isKept && !stored->second.AsNumber()) {
            return {CloudError::Invalid,
                    fmt::format("{} of {} is not a number, so it cannot be increased.", name, change.write.path)};
        }
    }
    try {
        ValidateStoredFields(change.after.fields);
        RequireStorableSize(change.after.fields);
    } catch (const BadInput& error) {
        return {CloudError::Invalid, error.what()};
    }
    return {};
}

}  // namespace

Response Answer(Access& access, const GetRequest& get) {
    const bool isRefused = !access.refusedClassCode.empty() && get.path == "classCodes/" + access.refusedClassCode;
    Response response{.documents = {isRefused ? Document{.path = get.path} : access.tables.documents.Get(get.path)}};
    if (!access.MayGet(response.documents.front())) return Refusal(access, "read", get.path);
    return response;
}

Response Answer(Access& access, const Query& query) {
    if (!access.MayList(query)) return Refusal(access, "list", query.collection);
    return {.documents = access.tables.documents.Find(query)};
}

Response Answer(Access& access, const CommitRequest& commit) {
    DocumentTable& documents = access.tables.documents;
    for (const auto& [path, version] : commit.readVersions) {
        const Document current = documents.Get(path);
        if (!access.MayGet(current)) return Refusal(access, "read", path);
        if (current.version != version) {
            return Response::Failure(CloudError::Conflict, fmt::format("{} has changed since it was read.", path));
        }
    }

    std::vector<Change> changes;
    for (const auto& write : commit.writes) changes.emplace_back(write, documents.Get(write.path), access.now);
    access.batch = changes;
    for (const auto& change : changes) {
        if (!access.MayWrite(change)) return Refusal(access, "write", change.write.path);
    }
    for (const auto& change : changes) {
        if (auto status = CanStore(change); !status.Ok()) return {std::move(status)};
    }

    for (const auto& change : changes) {
        change.IsDelete() ? documents.Remove(change.before) : documents.Put(change.before, change.after.fields);
    }
    // The rules' own writes, after the batch's. One that updates a document which is not there is left out.
    for (const auto& note : access.notes) {
        const Change change(note, documents.Get(note.path), access.now);
        if (change.IsDelete()) {
            if (change.before.Exists()) documents.Remove(change.before);
        } else if (note.kind != Write::Kind::Update || change.before.Exists()) {
            documents.Put(change.before, change.after.fields);
        }
    }
    return {};
}

}  // namespace salita
