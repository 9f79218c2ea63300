/*
 * Translates requests and responses to JSON text and back, and maps operations to endpoints and
 * errors to HTTP statuses. The type of a request travels as its endpoint rather than in the body,
 * so `DecodeRequest` needs both. One table links each endpoint to its decoder and is indexed by
 * the variant's alternative. Decoding checks members and their types; the limits on content are
 * left to `Validate`.
 */
#include "Cloud/Model/Wire.h"

#include <algorithm>
#include <array>

#include "Cloud/Model/Json.h"

namespace salita::Wire {
namespace {

using Body = decltype(Request::body);
using Type = JsonValue::value_t;

/// In the order of `Write::Kind`.
constexpr std::array<std::string_view, 4> WriteKinds{"set", "merge", "update", "delete"};

Body DecodeSignUp(const JsonValue& json) {
    AllowMembers(json, {"fullName", "email", "password"});
    return SignUpRequest{TextMember(json, "fullName"), TextMember(json, "email"), TextMember(json, "password")};
}

Body DecodeSignIn(const JsonValue& json) {
    AllowMembers(json, {"email", "password", "device"});
    // The device mark may be absent, which reads as "", just as `Encode` leaves out an empty one.
    return SignInRequest{TextMember(json, "email"), TextMember(json, "password"),
                         json.contains("device") ? TextMember(json, "device") : ""};
}

Body DecodeGet(const JsonValue& json) {
    AllowMembers(json, {"path"});
    return GetRequest{TextMember(json, "path")};
}

Body DecodeQuery(const JsonValue& json) {
    AllowMembers(json, {"collection", "where", "orderBy", "limit"});
    Query query(TextMember(json, "collection"));
    if (json.contains("where")) query.filters = FieldsFromJson(Member(json, "where", Type::object));
    if (json.contains("orderBy")) query.orderBy = TextMember(json, "orderBy");
    // Clamped so that it fits an `int` without wrapping: 5000000000 becomes 2147483647. A negative
    // limit becomes 0, which `ValidateQuery` refuses.
    if (json.contains("limit")) query.limit = std::clamp<std::int64_t>(IntegerFromJson(json["limit"]), 0, INT32_MAX);
    return query;
}

Write DecodeWrite(const JsonValue& json) {
    AllowMembers(json, {"kind", "path", "fields"});
    const auto kind = std::find(WriteKinds.begin(), WriteKinds.end(), TextMember(json, "kind"));
    if (kind == WriteKinds.end()) throw BadInput("A write's kind must be set, merge, update or delete.");
    // The position in `WriteKinds` is the enumerator's value: "update" is found at 2, which is
    // `Kind::Update`. Reordering either one alone would turn writes into others.
    Write write{static_cast<Write::Kind>(kind - WriteKinds.begin()), TextMember(json, "path")};
    // A delete needs no fields, and any that it carries are ignored.
    if (write.kind != Write::Kind::Delete) write.fields = FieldsFromJson(Member(json, "fields", Type::object));
    return write;
}

Body DecodeCommit(const JsonValue& json) {
    AllowMembers(json, {"writes", "readVersions"});
    CommitRequest commit;
    for (const auto& write : Member(json, "writes", Type::array)) commit.writes.push_back(DecodeWrite(write));
    // Optional: a commit without it depends on no earlier read.
    if (json.contains("readVersions")) {
        for (const auto& read : Member(json, "readVersions", Type::object).items()) {
            commit.readVersions[read.key()] = IntegerFromJson(read.value());
        }
    }
    return commit;
}

// For requests without content. Their body must still be a JSON object, and an empty one.
template <class T>
Body DecodeEmpty(const JsonValue& json) {
    AllowMembers(json, {});
    return T();
}

struct Operation {
    std::string_view endpoint;
    Body (*decode)(const JsonValue&);
};

/// In the order of the alternatives of `Request::body`.
constexpr std::array<Operation, std::variant_size_v<Body>> Operations{{
    {"/v1/check", DecodeEmpty<CheckRequest>},
    {"/v1/signUp", DecodeSignUp},
    {"/v1/signIn", DecodeSignIn},
    {"/v1/signOut", DecodeEmpty<SignOutRequest>},
    {"/v1/get", DecodeGet},
    {"/v1/query", DecodeQuery},
    {"/v1/commit", DecodeCommit},
}};

// Gives the table's end for an unknown endpoint, which callers must test before using the result.
auto FindOperation(std::string_view endpoint) {
    return std::find_if(Operations.begin(), Operations.end(),
                        [&](const Operation& operation) { return operation.endpoint == endpoint; });
}

struct ErrorStatus {
    CloudError error;
    int status;
};

// `AlreadyExists` and `Conflict` share 409, so the status alone cannot tell them apart; the name
// in the body does. `None` has no entry, and `HttpStatus` relies on that.
constexpr ErrorStatus ErrorStatuses[] = {
    {CloudError::Invalid, 400},   {CloudError::Unauthenticated, 401}, {CloudError::Denied, 403},
    {CloudError::NotFound, 404},  {CloudError::AlreadyExists, 409},   {CloudError::Conflict, 409},
    {CloudError::Throttled, 429}, {CloudError::Unavailable, 503},     {CloudError::TimedOut, 504},
};

CloudError ErrorNamed(std::string_view name) {
    for (const auto& [error, status] : ErrorStatuses) {
        if (CloudStatus{error}.Name() == name) return error;
    }
    // A name that this client does not know still counts as a failure.
    return CloudError::Unavailable;
}

JsonValue EncodeQuery(const Query& query) {
    JsonValue json{{"collection", query.collection}, {"where", ToJson(query.filters)}};
    // Left out when empty, which `DecodeQuery` reads back as no order.
    if (!query.orderBy.empty()) json["orderBy"] = query.orderBy;
    if (query.limit) json["limit"] = *query.limit;
    return json;
}

JsonValue EncodeCommit(const CommitRequest& commit) {
    // `writes` starts as an array because a commit that only checks read versions has none, and a
    // null there would be refused by `DecodeCommit`.
    JsonValue json{{"writes", JsonValue::array()}, {"readVersions", commit.readVersions}};
    for (const auto& write : commit.writes) {
        // The reverse of the lookup in `DecodeWrite`, relying on the same order.
        const auto kind = WriteKinds[static_cast<std::size_t>(write.kind)];
        json["writes"].push_back({{"kind", kind}, {"path", write.path}, {"fields", ToJson(write.fields)}});
    }
    return json;
}

}  // namespace

std::string_view Endpoint(const Request& request) {
    // Right only while the table follows the order of the variant: a `Query` is alternative 5 and
    // finds "/v1/query".
    return Operations[request.body.index()].endpoint;
}

bool IsEndpoint(std::string_view path) {
    return FindOperation(path) != Operations.end();
}

std::string Encode(const Request& request) {
    // The last case takes whatever has no lambda of its own, now the check and the sign-out. A new
    // request with content would compile without a case here but be sent as an empty object. The
    // token is not part of the body.
    const Overloaded encode{
        [](const SignUpRequest& signUp) {
            return JsonValue{{"fullName", signUp.fullName}, {"email", signUp.email}, {"password", signUp.password}};
        },
        [](const SignInRequest& signIn) {
            JsonValue json{{"email", signIn.email}, {"password", signIn.password}};
            if (!signIn.device.empty()) json["device"] = signIn.device;
            return json;
        },
        [](const GetRequest& get) {
            return JsonValue{{"path", get.path}};
        },
        [](const Query& query) { return EncodeQuery(query); },
        [](const CommitRequest& commit) { return EncodeCommit(commit); },
        [](const auto&) { return JsonValue::object(); },
    };
    return std::visit(encode, request.body).dump();
}

Request DecodeRequest(std::string_view endpoint, std::string_view body) {
    const auto operation = FindOperation(endpoint);
    if (operation == Operations.end()) throw BadInput("There is no such operation.");
    // Fills only the body and leaves the token empty.
    return {operation->decode(ParseJsonObject(body))};
}

std::string Encode(const Response& response) {
    // Success is "Ok" on the wire, not the "Available" of `Name`, and `DecodeResponse` compares
    // with exactly that.
    JsonValue json{{"status", response.status.Ok() ? "Ok" : response.status.Name()}};
    if (!response.status.Ok()) json["message"] = response.status.message;
    if (!response.user.uid.empty()) json["user"] = {{"uid", response.user.uid}, {"email", response.user.email}};
    if (!response.token.empty()) json["token"] = response.token;
    if (!response.device.empty()) json["device"] = response.device;
    for (const auto& document : response.documents) {
        // The first document turns the missing member into an array. Without documents the member
        // stays absent, which decodes to an empty list.
        JsonValue& entry = json["documents"].emplace_back();
        entry["path"] = document.path;
        entry["version"] = document.version;
        entry["fields"] = ToJson(document.fields);
    }
    // Bytes that are not UTF-8 become replacement characters. With the default handler `dump`
    // would throw, and there would be no response to send.
    return json.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

Response DecodeResponse(std::string_view body) {
    const JsonValue json = ParseJsonObject(body);
    const auto status = TextMember(json, "status");
    // A failure carries just its error and message; other members are not read.
    if (status != "Ok") return Response::Failure(ErrorNamed(status), TextMember(json, "message"));

    Response response;
    // `json` is const, and `[]` on a const object must not be given a missing key, so `contains`
    // has to come first.
    if (json.contains("user")) response.user = {TextMember(json["user"], "uid"), TextMember(json["user"], "email")};
    if (json.contains("token")) response.token = TextMember(json, "token");
    if (json.contains("device")) response.device = TextMember(json, "device");
    if (json.contains("documents")) {
        for (const auto& entry : Member(json, "documents", Type::array)) {
            Document& document = response.documents.emplace_back();
            document.path = TextMember(entry, "path");
            document.fields = FieldsFromJson(Member(entry, "fields", Type::object));
            // The parser types whole numbers from 0 up as unsigned, so a version of -1 or 1.5 is
            // refused.
            document.version = IntegerFromJson(Member(entry, "version", Type::number_unsigned));
        }
    }
    return response;
}

int HttpStatus(CloudError error) {
    const auto* found = std::find_if(std::begin(ErrorStatuses), std::end(ErrorStatuses),
                                     [&](const ErrorStatus& each) { return each.error == error; });
    // No entry means `None`, hence success.
    return found == std::end(ErrorStatuses) ? 200 : found->status;
}

}  // namespace salita::Wire
