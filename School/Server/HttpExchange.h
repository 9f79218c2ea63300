#pragma once

#include "Server/HttpLibrary.h"

#include <optional>

#include "Cloud/Model/Request.h"
#include "Server/Website.h"

namespace salita {

/// One HTTP request on its connection, from its headers to its answer.
class HttpExchange {
public:
    HttpExchange(MHD_Connection* connection, std::string method, std::string path)
        : connection(connection), method(std::move(method)), path(std::move(path)) {}

    /// "" for one that was not sent.
    std::string_view Header(const char* name) const;

    /// How many times the request sent it.
    int CountHeader(const char* name) const;

    /// Whether the body is of this type, whatever its parameters.
    bool IsOfType(std::string_view mediaType) const;

    /// By which the client is throttled.
    std::string ClientAddress() const;

    /// Sets the answer, and logs a refusal. The status is the usual one for the response unless it is given.
    void Answer(const Response& response, std::optional<int> status = {});
    void Answer(const WebFile& file);
    bool IsAnswered() const { return status != 0; }
    bool IsFile() const { return file != nullptr; }
    /// Bytes of the answer's body.
    std::size_t AnswerSize() const;

    /// Hands the answer to the connection, on the connection's own thread.
    MHD_Result Send();

    void LogRefusal(std::string_view why) const;

    MHD_Connection* const connection;
    const std::string method;
    const std::string path;
    std::string body;
    std::size_t budgetInUse = 0;     // bytes, of what the server allows all large exchanges together
    std::size_t bodyInUse = 0;       // of those, the body's, which also count in the share of the client's address
    std::optional<bool> isSignedIn;  // whether the body comes with a session, once it has needed the budget

private:
    int status = 0;
    const WebFile* file = nullptr;
    bool isGzipped = false;
    std::string json;
};

int SocketOf(MHD_Connection* connection);

}  // namespace salita
