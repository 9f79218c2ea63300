/*
 * Checks requests and stored fields against the limits on size, nesting and form, and throws
 * `BadInput` at the first breach. `Validate` picks the check for the type of request; those for
 * queries and commits go down through paths and field names to single values, recursively for
 * lists and maps. `EncodeForSending` runs all this before it encodes, then measures the result.
 */
#include "Cloud/Model/Validation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Cloud/Model/Wire.h"
#include "Core/Text.h"

namespace salita {
namespace {

constexpr std::size_t LongestPath = 1024;
constexpr std::size_t LongestFieldName = 128;
constexpr std::size_t LongestCredential = 1024;
constexpr std::size_t MostFields = 256;  // each costs a row of the index
constexpr std::size_t MostFilters = 4;
constexpr std::size_t MostWrites = 100;
constexpr Timestamp Year1{-62'135'596'800'000'000};
constexpr Timestamp Year10000{253'402'300'800'000'000};

void Require(bool holds, const char* complaint) {
    if (!holds) throw BadInput(complaint);
}

/// 0 for a malformed path.
std::size_t CountIds(std::string_view path) {
    if (path.size() > LongestPath) return 0;
    const auto ids = Split(path, '/');
    // One malformed id spoils the whole path.
    return std::all_of(ids.begin(), ids.end(), IsValidId) ? ids.size() : 0;
}

void ValidateName(std::string_view name) {
    Require(!name.empty() && name.size() <= LongestFieldName && IsUtf8(name) && name.find('\0') == name.npos,
            "A field's name must be a text of 1 to 128 bytes.");
    Require(name.front() != '$', "A field's name must not begin with \"$\".");
}

bool IsTransform(const Value& value) {
    return value.If<ServerTimestamp>() || value.If<Increment>();
}

void ValidateValue(const Value& value, int depth) {
    // A field's own value has depth 1 and an item of a list in it depth 2, so 16 levels pass and
    // the 17th is refused. Checking before descending also bounds the recursion.
    Require(depth <= DeepestNesting, "Values are nested too deeply.");
    Require(!IsTransform(value), "A server timestamp or an increment can only be a whole field of a write.");
    // JSON has no form for infinity or NaN; the library would write null instead.
    if (const auto* number = value.If<double>()) Require(std::isfinite(*number), "A number must be finite.");
    if (const auto* text = value.If<std::string>()) Require(IsUtf8(*text), "A text must be UTF-8.");
    if (const auto* time = value.If<Timestamp>()) {
        // The upper bound is exclusive: `Year10000` itself is the first microsecond refused.
        Require(*time >= Year1 && *time < Year10000, "A timestamp must lie in the years 1 to 9999.");
    }
    if (const auto* list = value.If<ValueList>()) {
        for (const auto& item : *list) ValidateValue(item, depth + 1);
    }
    if (const auto* map = value.If<Fields>()) {
        for (const auto& [name, item] : *map) {
            ValidateName(name);
            ValidateValue(item, depth + 1);
        }
    }
}

void ValidateFields(const Fields& fields, bool mayTransform) {
    Require(fields.size() <= MostFields, "A document holds at most 256 fields.");
    for (const auto& [name, value] : fields) {
        ValidateName(name);
        // A marker passes only here, as the whole value of a written field. One inside a list or
        // map reaches `ValidateValue`, which refuses it.
        if (!mayTransform || !IsTransform(value)) ValidateValue(value, 1);
    }
}

void ValidateCredentials(std::initializer_list<std::string_view> texts) {
    for (const auto text : texts) {
        // Empty texts pass, as they must for `device` on a first sign-in.
        Require(text.size() <= LongestCredential && IsUtf8(text),
                "A name, an email address or a password is too long or is not text.");
    }
}

void ValidateDocumentPath(std::string_view path) {
    Require(IsDocumentPath(path), "The path names no document.");
}

void ValidateQuery(const Query& query) {
    Require(IsCollectionPath(query.collection), "The path names no collection.");
    Require(query.filters.size() <= MostFilters, "A query holds at most 4 filters.");
    // No limit counts as 1 here and passes. `DecodeQuery` turns negative limits into 0, which
    // fails.
    Require(query.limit.value_or(1) > 0, "A query's limit must be above 0.");
    ValidateStoredFields(query.filters);
    if (!query.orderBy.empty()) ValidateName(query.orderBy);
}

void ValidateCommit(const CommitRequest& commit) {
    // Reads and writes share the limit: 60 writes with 41 read versions make 101 and are refused.
    // A document both read and written counts twice.
    Require(commit.writes.size() + commit.readVersions.size() <= MostWrites, "A batch names at most 100 documents.");
    // Holds views into the paths of `commit`, which outlives it.
    std::set<std::string_view> written;
    for (const auto& write : commit.writes) {
        ValidateDocumentPath(write.path);
        Require(written.insert(write.path).second, "A batch writes to each document only once.");
        ValidateFields(write.fields, true);
    }
    for (const auto& [path, version] : commit.readVersions) ValidateDocumentPath(path);
}

}  // namespace

bool IsUtf8(std::string_view text) {
    // Pure ASCII takes the short way. Other text must survive decoding and encoding byte for byte.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; }) ||
           Encode(Decode(text)) == text;
}

bool IsCollectionPath(std::string_view path) {
    // Collections and documents alternate along a path, so "a/b/c" with three ids names a
    // collection and "a/b" a document. A malformed path counts 0, which is even and so fails here.
    return CountIds(path) % 2 == 1;
}

bool IsDocumentPath(std::string_view path) {
    const auto ids = CountIds(path);
    // 0 is even too, so malformed paths need a test of their own.
    return ids > 0 && ids % 2 == 0;
}

void ValidateStoredFields(const Fields& fields) {
    ValidateFields(fields, false);
}

void Validate(const Request& request) {
    // There is no catch-all case, so a new type of request does not compile until it has a check
    // here.
    const Overloaded validate{
        [](const CheckRequest&) {},
        [](const SignOutRequest&) {},
        [](const SignUpRequest& signUp) {
            ValidateCredentials({signUp.fullName, signUp.email, signUp.password});
        },
        [](const SignInRequest& signIn) {
            ValidateCredentials({signIn.email, signIn.password, signIn.device});
        },
        [](const GetRequest& get) { ValidateDocumentPath(get.path); },
        [](const Query& query) { ValidateQuery(query); },
        [](const CommitRequest& commit) { ValidateCommit(commit); },
    };
    std::visit(validate, request.body);
}

std::string EncodeForSending(const Request& request) {
    // Must come before encoding: `dump` throws the library's own exception, not `BadInput`, for
    // text that is not UTF-8.
    Validate(request);
    std::string body = Wire::Encode(request);
    if (body.size() > LargestRequest) throw BadInput("The request is too large.");
    return body;
}

}  // namespace salita
