#include <cstdlib>

#include "Cloud/Model/Validation.h"
#include "Cloud/Model/Wire.h"
#include "School/Rig/SmallSchool.h"
#include "School/Rig/TestDatabase.h"

namespace salita {
namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

/// Whatever ana sends, it gets an answer that a client can read, and the other families' children stay as they are.
class Target {
public:
    Target() {
        Import(store, SmallSchool());
        token = Visitor(InProcess(school), "ana").token;
        othersChild = Stored(store, "students/b1");
    }

    void Serve(std::string_view endpoint, std::string_view body) {
        Request request = Wire::DecodeRequest(endpoint, body);
        Validate(request);
        RequireRoundTrip(request);

        // These would only spend the run on hashing passwords, or end ana's session.
        if (endpoint.starts_with("/v1/sign")) return;
        request.token = token;
        const Response response = school.Handle(request);
        Require(response.status.error != CloudError::Unavailable);
        RequireRoundTrip(response);
        Require(Stored(store, "students/b1") == othersChild);
    }

private:
    static void RequireRoundTrip(const Request& request) noexcept {
        const auto body = Wire::Encode(request);
        Require(Wire::Encode(Wire::DecodeRequest(Wire::Endpoint(request), body)) == body);
    }

    static void RequireRoundTrip(const Response& response) noexcept {
        Require(Wire::DecodeResponse(Wire::Encode(response)).documents == response.documents);
    }

    TestDatabase database;
    Store store{database.Connector()};
    School school{store};
    std::string token;
    Document othersChild;
};

}  // namespace
}  // namespace salita

/// An input is an endpoint, a space and a body. In place of an endpoint, "answer" tries the client's parser.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static salita::Target target;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto endpoint = input.substr(0, input.find(' '));
    const auto body = input.substr(endpoint.size());
    try {
        if (endpoint == "answer") salita::Wire::DecodeResponse(body);
        target.Serve(endpoint, body);
    } catch (const salita::BadInput&) {
        // The one exception that input may cause.
    }
    return 0;
}
