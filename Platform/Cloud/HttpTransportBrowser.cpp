#include <fmt/core.h>

#include <cstdlib>
#include <memory>

#include "Cloud/HttpTransport.h"
#include "Cloud/Model/Validation.h"
#include "Cloud/Model/Wire.h"

/// Posts `body` and waits for the answer, which it returns as the HTTP status, a line break and the text, in memory
/// for `free`; the status is 0 when nothing answered, and the text then says why. HttpTransportBrowser.js.
extern "C" char* salita_post(const char* address, const char* token, const char* body, int timeoutMilliseconds);

namespace salita {
namespace {

constexpr std::size_t LargestAnswer = 8 * 1024 * 1024;
// A request cannot be given up from outside while the thread waits in the browser: it ends on its own when the client
// reports it as failed, so that the next one need not wait longer.
constexpr int LongestWait = 10'000;  // milliseconds, CloudClient's own patience

Response Unreachable(std::string_view why) {
    return Response::Failure(CloudError::Unavailable, fmt::format("The school cannot be reached: {}", why));
}

/// Asks the school through the browser, from the client's thread, where a request may wait for its answer. The
/// browser keeps its connections and checks the certificate, as it did for the page.
class PageTransport : public Transport {
public:
    explicit PageTransport(std::string base) : base(std::move(base)) {}

    Response Exchange(const Request& request, compat::stop_token) override {
        std::string body;
        try {
            body = EncodeForSending(request);
        } catch (const BadInput& error) {
            return Response::Failure(CloudError::Invalid, error.what());
        }
        const std::string address = base + std::string(Wire::Endpoint(request));
        const std::unique_ptr<char, void (*)(void*)> answer(
            salita_post(address.c_str(), request.token.c_str(), body.c_str(), LongestWait), std::free);
        const std::string_view text(answer.get());
        const auto lineBreak = text.find('\n');
        const int status = std::atoi(answer.get());
        const auto content = text.substr(lineBreak + 1);
        if (status == 0) return Unreachable(content.empty() ? "the browser gave no reason" : content);
        if (content.size() > LargestAnswer) return Unreachable("its answer is too large");
        try {
            Response response = Wire::DecodeResponse(content);
            if (response.status.Ok() == (status == 200)) return response;
        } catch (const BadInput&) {
            // Such as a proxy's error page, which is reported below.
        }
        return Unreachable(fmt::format("what answered, with HTTP status {}, is not a Salita school", status));
    }

    std::string SignUpAddress() override { return base + std::string(Wire::SignUpPage); }

private:
    const std::string base;
};

}  // namespace

// The page's own school is the one at its origin, which an empty address names: the browser lets a page that is
// isolated as this one is talk to no other.
std::unique_ptr<Transport> ConnectToSchool(const std::string& address, const std::filesystem::path&) {
    std::string base = address;
    while (base.ends_with('/')) base.pop_back();
    return std::make_unique<PageTransport>(std::move(base));
}

}  // namespace salita
