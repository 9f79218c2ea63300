#include "Server/HttpExchange.h"

#include <strings.h>

#include "Cloud/Model/Wire.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Server/ListenAddress.h"

namespace salita {
namespace {

constexpr char ContentPolicy[] = "default-src 'self'; img-src 'self' data:; form-action 'none'; frame-ancestors 'none'";

}  // namespace

std::string_view HttpExchange::Header(const char* name) const {
    const char* value = Http().lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

int HttpExchange::CountHeader(const char* name) const {
    struct Search {
        const char* name;
        int count = 0;
    } search{name};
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
    return ToLower(Trim(type.substr(0, type.find(';')))) == mediaType;
}

std::string HttpExchange::ClientAddress() const {
    return ClientName(Http().get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
}

void HttpExchange::Answer(const Response& response, std::optional<int> chosenStatus) {
    status = chosenStatus.value_or(Wire::HttpStatus(response.status.error));
    Wire::Encode(response).swap(json);  // frees an earlier answer, which assigning need not do

    // A conflict is part of a transaction's ordinary course.
    if (!response.status.Ok() && response.status.error != CloudError::Conflict) {
        LogRefusal(fmt::format("{} {}", status, response.status.message));
    }
}

void HttpExchange::Answer(const WebFile& found) {
    status = MHD_HTTP_OK;
    file = &found;
}

MHD_Result HttpExchange::Send() {
    // The website outlives every connection, so its files need no copy.
    const std::string& content = file ? file->content : json;
    MHD_Response* response = Http().create_response_from_buffer(content.size(), const_cast<char*>(content.data()),
                                                                file ? MHD_RESPMEM_PERSISTENT : MHD_RESPMEM_MUST_COPY);
    if (!response) {
        LogRefusal("there is no memory for its answer");
        return MHD_NO;
    }
    Http().add_response_header(response, "Content-Type", file ? file->contentType : "application/json");
    Http().add_response_header(response, "Cache-Control", file ? "max-age=600" : "no-store");
    Http().add_response_header(response, "X-Content-Type-Options", "nosniff");
    if (file) Http().add_response_header(response, "Content-Security-Policy", ContentPolicy);
    const auto result = Http().queue_response(connection, status, response);
    Http().destroy_response(response);
    if (result == MHD_NO) LogRefusal("its answer cannot be sent");
    return result;
}

void HttpExchange::LogRefusal(std::string_view why) const {
    const auto* peer = Http().get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    Log::Warning("Refused {} {} from {}: {}", method.substr(0, 16), path.substr(0, 100), PeerName(peer), why);
}

int SocketOf(MHD_Connection* connection) {
    return Http().get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

}  // namespace salita
