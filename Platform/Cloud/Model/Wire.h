#pragma once

#include "Cloud/Model/Request.h"

/// Requests and responses as they travel over HTTP (Docs/protocol.md). Whatever decodes throws `BadInput`.
namespace salita::Wire {

inline constexpr std::string_view SignUpPage = "/website/parent.html";

/// The path to which a request is posted, such as "/v1/get".
std::string_view Endpoint(const Request& request);
bool IsEndpoint(std::string_view path);

/// The body. The token travels in a header.
std::string Encode(const Request& request);
Request DecodeRequest(std::string_view endpoint, std::string_view body);

std::string Encode(const Response& response);
Response DecodeResponse(std::string_view body);

int HttpStatus(CloudError error);

}  // namespace salita::Wire
