/*
 * Carries each request to the school as an HTTP POST through libcurl and turns whatever comes back
 * into a `Response`. `ConnectToSchool` checks the certificate file and the address, then builds
 * the transport without connecting. An exchange encodes the request, points the one easy handle at
 * it, drives the transfer and decodes what was received. The handles, `answer` and `failure` are
 * reused by every exchange, so two exchanges must not overlap; only the stop request may come from
 * another thread.
 */
#include "Cloud/HttpTransport.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <fstream>

#include "Cloud/Curl.h"
#include "Cloud/Model/Validation.h"
#include "Cloud/Model/Wire.h"

namespace salita {
namespace {

constexpr std::size_t LargestAnswer = 8 * 1024 * 1024;
constexpr long LongestIdleSeconds = 20;  // less than the server's, so that no request meets a closing connection

template <class T, class Result = void>
using Handle = std::unique_ptr<T, Result (*)(T*)>;

/// A school's address, taken apart by the same parser that will connect to it.
class Address {
public:
    explicit Address(const std::string& text) {
        const bool isUrl = curl.url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
        const auto scheme = Part(CURLUPART_SCHEME);
        // `Part` gives "" for a part that is absent, so the joined text is empty only when all
        // three are.
        const bool hasExtras = !(Part(CURLUPART_USER) + Part(CURLUPART_QUERY) + Part(CURLUPART_FRAGMENT)).empty();
        if (!isUrl || hasExtras || (scheme != "https" && scheme != "http")) {
            throw std::runtime_error("the school's address must read like https://HOST:PORT");
        }
        if (scheme == "http" && !IsLoopback()) {
            throw std::runtime_error(
                "a school on another machine needs https://, or passwords would travel unprotected");
        }
    }

    bool IsLoopback() const {
        const auto host = Part(CURLUPART_HOST);
        in_addr ipv4{};
        if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return ntohl(ipv4.s_addr) >> 24 == IN_LOOPBACKNET;
        return host == "localhost" || host == "[::1]";
    }

    std::string WithoutLastSlash() const {
        auto text = Part(CURLUPART_URL);
        while (text.ends_with('/')) text.pop_back();
        return text;
    }

private:
    std::string Part(CURLUPart part) const {
        char* text = nullptr;
        curl.url_get(url.get(), part, &text, 0);
        // libcurl allocates the text, so its own `free` must release it, after the return value
        // has been copied. An absent part leaves the pointer null, and nothing is freed.
        const Handle<void> owner(text, curl.free);
        return text ? text : "";
    }

    const Curl& curl = Curl::Get();
    Handle<CURLU> url{curl.url(), curl.url_cleanup};
};

/// Keeps one connection alive between requests, and opens another when it has gone.
class HttpTransport : public Transport {
public:
    HttpTransport(const Address& address, const std::filesystem::path& certificate) : base(address.WithoutLastSlash()) {
        if (!easy || !multi) throw std::runtime_error("libcurl cannot start");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_MAXAGE_CONN, LongestIdleSeconds);
        Set(CURLOPT_ERRORBUFFER, failure);
        Set(CURLOPT_WRITEFUNCTION, Receive);
        Set(CURLOPT_WRITEDATA, &answer);
        // An empty proxy overrides those named in the environment, which could not reach this
        // machine's own loopback address.
        if (address.IsLoopback()) Set(CURLOPT_PROXY, "");
        if (!certificate.empty()) {
            Set(CURLOPT_CAINFO, std::filesystem::absolute(certificate).c_str());
            // Without this, libcurl could still accept authorities from its default certificate
            // directory beside the given file.
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    Response Exchange(const Request& request, compat::stop_token giveUp) override {
        std::string body;
        try {
            body = EncodeForSending(request);
        } catch (const BadInput& error) {
            return Response::Failure(CloudError::Invalid, error.what());
        }

        const auto headers = Headers(request.token);
        Set(CURLOPT_URL, (base + std::string(Wire::Endpoint(request))).c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
        // libcurl keeps only the pointers to `body` and to the header list, so both must live
        // until `Perform` returns. They dangle afterwards, which is why each exchange sets them
        // again.
        Set(CURLOPT_POSTFIELDS, body.c_str());
        const auto result = Perform(giveUp);
        if (!result) return Response::Failure(CloudError::TimedOut, "The school did not answer in time.");
        if (*result != CURLE_OK) return Unreachable(*failure ? failure : curl.easy_strerror(*result));
        return DecodeAnswer();
    }

    std::string SignUpAddress() override { return base + std::string(Wire::SignUpPage); }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* into) {
        auto& answer = *static_cast<std::string*>(into);
        // Taking fewer bytes than offered makes libcurl end the transfer with a write error, so an
        // answer above 8 MiB is reported as unreachable.
        if (answer.size() + count > LargestAnswer) return 0;
        answer.append(bytes, count);
        return count;
    }

    static Response Unreachable(std::string_view why) {
        return Response::Failure(CloudError::Unavailable, fmt::format("The school cannot be reached: {}", why));
    }

    // `easy_setopt` is variadic and converts nothing: `value` must already have the type that the
    // option expects, hence `1L` and the typed null pointer.
    void Set(CURLoption option, auto value) { curl.easy_setopt(easy.get(), option, value); }

    Handle<curl_slist> Headers(const std::string& token) const {
        Handle<curl_slist> headers(curl.slist_append(nullptr, "Content-Type: application/json"), curl.slist_free_all);
        if (!token.empty()) curl.slist_append(headers.get(), ("Authorization: Bearer " + token).c_str());
        return headers;
    }

    /// Nothing when the request was given up.
    std::optional<CURLcode> Perform(compat::stop_token giveUp) {
        answer.clear();
        // `multi_wakeup` may be called from another thread, and it cuts the poll below short.
        // Without it a stop request could go unnoticed for up to a second.
        const compat::stop_callback wake(giveUp, [this] { curl.multi_wakeup(multi.get()); });
        curl.multi_add_handle(multi.get(), easy.get());
        int running = 0;
        while (curl.multi_perform(multi.get(), &running) == CURLM_OK && running && !giveUp.stop_requested()) {
            curl.multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        }
        // The message exists only once the transfer has ended. Its result is copied before
        // `multi_remove_handle`, which invalidates it.
        const CURLMsg* ending = curl.multi_info_read(multi.get(), &running);
        const auto result = ending ? std::optional(ending->data.result) : std::nullopt;
        curl.multi_remove_handle(multi.get(), easy.get());
        return result;
    }

    Response DecodeAnswer() const {
        long status = 0;
        curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        try {
            Response response = Wire::DecodeResponse(answer);
            // The body and the HTTP status must agree: a well-formed success that arrives with
            // status 502 is not accepted as the school's answer.
            if (response.status.Ok() == (status == 200)) return response;
        } catch (const BadInput&) {
            // Such as a proxy's error page, which is reported below.
        }
        return Unreachable(fmt::format("what answered, with HTTP status {}, is not a Salita school", status));
    }

    const Curl& curl = Curl::Get();
    const std::string base;
    std::string answer;
    char failure[CURL_ERROR_SIZE] = "";
    Handle<CURLM, CURLMcode> multi{curl.multi_init(), curl.multi_cleanup};
    // Declared after `multi`, `answer` and `failure`, so it is destroyed before them and never
    // outlives the buffers it points to.
    Handle<CURL> easy{curl.easy_init(), curl.easy_cleanup};
};

}  // namespace

std::unique_ptr<Transport> ConnectToSchool(const std::string& address, const std::filesystem::path& certificate) {
    // Opening a directory for reading can succeed, so that case needs a test of its own.
    if (!certificate.empty() && (!std::ifstream(certificate) || std::filesystem::is_directory(certificate))) {
        throw std::runtime_error("cannot read the school's certificate " + certificate.string());
    }
    return std::make_unique<HttpTransport>(Address(address), certificate);
}

}  // namespace salita
