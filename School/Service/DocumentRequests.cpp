#include "Service/DocumentRequests.h"

#include <fmt/core.h>

#include <map>

#include "Cloud/Model/Validation.h"
#include "Core/Text.h"
#include "Service/Throttles.h"

namespace salita {
namespace {

// What one account can make the school keep, far beyond what a family needs: a student's progress, and the results of
// a few hundred quizzes, take some tens of kilobytes.
constexpr std::int64_t MostDocumentsOfAStudent = 500;
constexpr std::int64_t MostBytesOfAStudent = 1024 * 1024;
constexpr std::int64_t SmallDocument = 4 * 1024;  // bytes that a document may grow to without a look at the rest

/// New documents and bytes that a batch puts under one student.
struct Growth {
    std::int64_t documents = 0;
    std::int64_t bytes = 0;
};

/// Said of a batch that is allowed, once it has been found storable, and counts the students that it makes. Each
/// student of an account keeps a bounded amount under it, and an account makes a bounded number of students, so what it
/// keeps stays bounded too, deleted students included, whose ids the school keeps.
CloudStatus HasRoom(Access& access, std::span<const Change> changes, std::span<const std::int64_t> sizes) {
    std::map<std::string, Growth> growth;  // by student
    std::int64_t newStudents = 0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Change& change = changes[i];
        if (!change.write.path.starts_with("students/")) continue;
        const auto ids = Split(change.write.path, '/');
        if (change.IsDelete()) continue;
        if (ids.size() == 2) {
            newStudents += !change.before.Exists();
            continue;
        }
        const bool isNew = !change.before.Exists();
        const auto after = sizes[i];
        if (!isNew && after <= SmallDocument) continue;
        Growth& student = growth[ids[1]];
        student.documents += isNew;
        student.bytes += after - (isNew ? 0 : StoredSize(change.before.fields));
    }
    for (const auto& [student, more] : growth) {
        const auto usage = access.tables.documents.UsageUnder(CloudPath({"students", student}));
        if (more.bytes > 0 && usage.bytes + more.bytes > MostBytesOfAStudent) {
            return {CloudError::Invalid, "A student keeps at most 1 MiB of documents."};
        }
        if (usage.documents + more.documents > MostDocumentsOfAStudent) {
            return {CloudError::Invalid, "A student keeps at most 500 documents."};
        }
    }
    if (newStudents > 0) {
        AccountTable& accounts = access.tables.accounts;
        using Throttles::StudentsMade;
        if (accounts.CountAttempts(access.uid, StudentsMade, access.now) + newStudents > StudentsMade.most) {
            return {CloudError::Invalid, "An account makes at most 50 students."};
        }
        accounts.CountAttempt(access.uid, StudentsMade, access.now, newStudents);
    }
    return {};
}

Response Refusal(const Access& access, std::string_view verb, std::string_view path) {
    if (!access.throttled.empty()) return Response::Failure(CloudError::Throttled, access.throttled);
    return Response::Failure(CloudError::Denied, fmt::format("This account may not {} {}.", verb, path));
}

/// Said only of a write that is allowed, so that nobody learns what they may not read. Gives the bytes that it would
/// store in `size`.
CloudStatus CanStore(const Change& change, std::int64_t& size) {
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
        size = RequireStorableSize(change.after.fields);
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
    std::vector<std::int64_t> sizes(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (auto status = CanStore(changes[i], sizes[i]); !status.Ok()) return {std::move(status)};
    }
    if (auto status = HasRoom(access, changes, sizes); !status.Ok()) return {std::move(status)};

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
