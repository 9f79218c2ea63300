/*
 * Reads what a request's headers ask for and sends its answer, either a Response encoded as JSON
 * or a file of the website. The Answer overloads settle the status and the body in the object's
 * fields, and Send later builds the library's response from them. In between, the server may read
 * AnswerSize, to charge its memory budget and to set the client's deadline.
 */
#include "Server/HttpExchange.h"

#include <strings.h>

#include <cstdlib>
#include <functional>

#include "Cloud/Model/Wire.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Server/ListenAddress.h"

namespace salita {
namespace {

std::string_view TrimmedSpace(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == text.npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

/// Calls `each` with every item of a header's comma-separated list, trimmed, until it returns true.
bool AnyItem(std::string_view list, const std::function<bool(std::string_view)>& each) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        if (each(TrimmedSpace(list.substr(0, comma)))) return true;
        list = comma == list.npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}

/// As `Accept-Encoding` says: "gzip", or "*", without a weight of zero.
bool AcceptsGzip(std::string_view accepted) {
    return AnyItem(accepted, [](std::string_view item) {
        const auto semicolon = item.find(';');
        const auto name = TrimmedSpace(item.substr(0, semicolon));
        if (name != "gzip" && name != "x-gzip" && name != "*") return false;
        if (semicolon == item.npos) return true;
        const auto weight = TrimmedSpace(item.substr(semicolon + 1));
        // strtod needs a terminated string, hence the copy. "gzip;q=0.5" gives 0.5 and passes;
        // "gzip;q=0" gives 0 and fails, as does a weight that is no number.
        return !weight.starts_with("q=") || std::strtod(std::string(weight.substr(2)).c_str(), nullptr) > 0;
    });
}

/// As `If-None-Match` says: "*", or a list of quoted tags, each perhaps marked weak by "W/", which matches too. A tag
/// may hold a comma, empty items are skipped, and a list that is not well made matches nothing.
bool HasTag(std::string_view tags, std::string_view tag) {
    if (TrimmedSpace(tags) == "*") return true;
    for (tags = TrimmedSpace(tags); !tags.empty(); tags = TrimmedSpace(tags)) {
        if (tags.starts_with(',')) {
            tags.remove_prefix(1);
            continue;
        }
        if (tags.starts_with("W/")) tags.remove_prefix(2);
        // The search starts at index 1, past the opening quote. For the tag "a,b" the closing
        // quote is at 4, and the five characters up to it, quotes included, are compared.
        const auto end = tags.starts_with('"') ? tags.find('"', 1) : tags.npos;
        if (end == tags.npos) return false;
        if (tags.substr(0, end + 1) == tag) return true;
        tags = TrimmedSpace(tags.substr(end + 1));
        if (!tags.empty() && !tags.starts_with(',')) return false;
    }
    return false;
}

/// A variant of the content has a tag of its own.
std::string GzipTag(std::string_view tag) {
    // The suffix goes inside the quotes: "abc" becomes "abc-gzip". The tag must end in its quote,
    // since the last character is dropped unchecked.
    return std::string(tag.substr(0, tag.size() - 1)) + "-gzip\"";
}

}  // namespace

// The view points into the library's memory, so it must not outlive the request. It runs up to the
// terminator, so its data() can be read as a C string.
std::string_view HttpExchange::Header(const char* name) const {
    const char* value = Http().lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

int HttpExchange::CountHeader(const char* name) const {
    struct Search {
        const char* name;
        int count = 0;
    } search{name};
    // The library takes a plain C callback, so the lambda captures nothing and reaches the counter
    // through `self`. MHD_YES asks for the next header.
    const auto count = [](void* self, MHD_ValueKind, const char* key, const char*) {
        auto& search = *static_cast<Search*>(self);
        search.count += strcasecmp(key, search.name) == 0;
        return MHD_YES;
    };
    Http().get_connection_values(connection, MHD_HEADER_KIND, count, &search);
    return search.count;
}

bool HttpExchange::IsOfType(std::string_view mediaType) const {
    const auto type = Header("Content-Type");
    // "Application/JSON; charset=utf-8" becomes "application/json", so `mediaType` must be given
    // in lower case.
    return ToLower(Trim(type.substr(0, type.find(';')))) == mediaType;
}

std::string HttpExchange::ClientAddress() const {
    return ClientName(Http().get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
}

// A later call replaces the answer, as when the server finds no budget for a large one. `file`
// stays as it is and Send prefers it, so this must not follow a file's answer.
void HttpExchange::Answer(const Response& response, std::optional<int> chosenStatus) {
    status = chosenStatus.value_or(Wire::HttpStatus(response.status.error));
    Wire::Encode(response).swap(json);  // frees an earlier answer, which assigning need not do

    // A conflict is part of a transaction's ordinary course.
    if (!response.status.Ok() && response.status.error != CloudError::Conflict) {
        LogRefusal(fmt::format("{} {}", status, response.status.message));
    }
}

void HttpExchange::Answer(const WebFile& found) {
    file = &found;
    isGzipped = !found.gzipped.empty() && AcceptsGzip(Header("Accept-Encoding"));
    // The encoding is chosen first because the tag depends on it: a client that holds the plain
    // "abc" but now accepts gzip is compared with "abc-gzip" and gets the whole file.
    const auto tag = isGzipped ? GzipTag(found.etag) : found.etag;
    status = !tag.empty() && HasTag(Header("If-None-Match"), tag) ? MHD_HTTP_NOT_MODIFIED : MHD_HTTP_OK;
}

std::size_t HttpExchange::AnswerSize() const {
    if (!file) return json.size();
    if (status == MHD_HTTP_NOT_MODIFIED || method == "HEAD") return 0;
    return isGzipped ? file->gzipped.size() : file->content.size();
}

MHD_Result HttpExchange::Send() {
    // The website outlives every connection, so its files need no copy.
    static const std::string nothing;
    const std::string& content = !file                             ? json
                                 : status == MHD_HTTP_NOT_MODIFIED ? nothing
                                 : isGzipped                       ? file->gzipped
                                                                   : file->content;
    // The JSON is copied because it belongs to this exchange, which may be deleted while the
    // library still holds the response. For HEAD the full size is passed too, and the library
    // leaves out the body.
    MHD_Response* response = Http().create_response_from_buffer(content.size(), const_cast<char*>(content.data()),
                                                                file ? MHD_RESPMEM_PERSISTENT : MHD_RESPMEM_MUST_COPY);
    if (!response) {
        LogRefusal("there is no memory for its answer");
        return MHD_NO;
    }
    const auto header = [response](const char* name, const std::string_view value) {
        Http().add_response_header(response, name, std::string(value).c_str());
    };
    header("X-Content-Type-Options", "nosniff");
    if (file) {
        header("Content-Type", file->contentType);
        header("Cache-Control", file->cacheControl);
        if (file->contentPolicy) header("Content-Security-Policy", file->contentPolicy);
        if (!file->etag.empty()) header("ETag", isGzipped ? GzipTag(file->etag) : file->etag);
        // Sent with the plain variant too, or a shared cache could hand one client's variant to a
        // client that accepts only the other.
        if (!file->gzipped.empty()) header("Vary", "Accept-Encoding");
        if (isGzipped) header("Content-Encoding", "gzip");
        // Only a page that shares nothing with other sites may run the game's threads.
        header("Cross-Origin-Opener-Policy", "same-origin");
        header("Cross-Origin-Embedder-Policy", "require-corp");
        header("Cross-Origin-Resource-Policy", "same-origin");
    } else {
        header("Content-Type", "application/json");
        header("Cache-Control", "no-store");
    }
    const auto result = Http().queue_response(connection, status, response);
    // Queueing takes a reference of its own, so ours is dropped whether or not it succeeded;
    // otherwise each answer would leak.
    Http().destroy_response(response);
    if (result == MHD_NO) LogRefusal("its answer cannot be sent");
    return result;
}

void HttpExchange::LogRefusal(std::string_view why) const {
    const auto* peer = Http().get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    // The client chooses both method and path, so they are cut to keep the log line short.
    Log::Warning("Refused {} {} from {}: {}", method.substr(0, 16), path.substr(0, 100), PeerName(peer), why);
}

int SocketOf(MHD_Connection* connection) {
    return Http().get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

}  // namespace salita
