
/*
 * Runs a real server over a test school and speaks raw HTTP to it, so that the tests judge the
 * very status and headers a browser would act on. FetchHead sends one request and turns the head
 * of the answer into a map, which the tests then query. One test checks the headers and the
 * revalidation of the website's files, the other what a page of a foreign origin can achieve. Both
 * build the school before the server, which works on the school's store.
 */
#include "Core/Text.h"
#include "School/RawClient.h"
#include "School/SchoolTest.h"

namespace salita {
namespace {

/// The head of an answer, by lower-case name, and its status.
std::map<std::string, std::string> FetchHead(const std::string& address, const std::string& request) {
    const RawClient client(address);
    client.Send(request);
    const std::string text = client.ReceiveAll();
    // The status follows the nine characters of "HTTP/1.1 ", so "HTTP/1.1 200 OK" gives "200". An
    // answer shorter than that makes substr throw, which fails the test.
    std::map<std::string, std::string> head{{"status", text.substr(9, 3)}};
    std::istringstream lines(text.substr(0, text.find("\r\n\r\n")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // The lines end in CR LF and getline takes only the LF. The last header has no CR, because
        // the text was cut just before the blank line.
        if (line.ends_with('\r')) line.pop_back();
        const auto colon = line.find(':');
        // Skips the colon and the one space after it. A header that is sent twice keeps its last
        // value.
        head[ToLower(line.substr(0, colon))] = line.substr(colon + 2);
    }
    return head;
}

TEST(WebsitePages, EachIsSentAsTheGamesFilesAreAndNoOtherSiteMayFrameOrFeedIt) {
    TestSchool school;
    const Server server(school.store, {});
    for (const auto& [path, type] : std::vector<std::pair<std::string, std::string>>{
             {"/website/", "text/html; charset=utf-8"},
             {"/website/family.html", "text/html; charset=utf-8"},
             {"/website/class.html", "text/html; charset=utf-8"},
             {"/website/parent.html", "text/html; charset=utf-8"},
             {"/website/class.js", "text/javascript; charset=utf-8"},
             {"/website/site.css", "text/css; charset=utf-8"},
         }) {
        SCOPED_TRACE(path);
        // Not const, because operator[] inserts. A missing header therefore reads as an empty
        // string and fails its comparison.
        auto head = FetchHead(server.Address(), "GET " + path +
                                                    " HTTP/1.1\r\nHost: school\r\nConnection: close\r\n"
                                                    "Accept-Encoding: gzip\r\n\r\n");
        EXPECT_EQ(head["status"], "200");
        EXPECT_EQ(head["content-type"], type);
        EXPECT_EQ(head["cache-control"], "no-cache");
        EXPECT_EQ(head["content-encoding"], "gzip");
        EXPECT_EQ(head["cross-origin-resource-policy"], "same-origin");
        EXPECT_EQ(head["cross-origin-opener-policy"], "same-origin");
        EXPECT_THAT(head["content-security-policy"], HasSubstr("frame-ancestors 'none'"));
        EXPECT_THAT(head["content-security-policy"], HasSubstr("form-action 'none'"));

        // Sends the ETag back just as it came, quotes included, so an unchanged page costs a 304
        // and no body.
        auto again = FetchHead(server.Address(), "GET " + path +
                                                     " HTTP/1.1\r\nHost: school\r\nConnection: close\r\n"
                                                     "Accept-Encoding: gzip\r\nIf-None-Match: " +
                                                     head["etag"] + "\r\n\r\n");
        EXPECT_EQ(again["status"], "304");
    }
}

/// What a page of another site can send without the school's consent, and the question that asks for consent.
TEST(WebsitePages, APageOfAnotherSiteGetsNothingDoneAndIsToldNothing) {
    LogWatch log;
    log.Allow("Refused ");
    TestSchool school;
    const Server server(school.store, {});
    const std::string body =
        R"({"fullName": "Mallory", "email": "mallory@example.org", "password": "a long password"})";
    // These are the three content types that a browser lets a page send to another site without
    // asking first. The server has to refuse them itself, even though the body is well-formed
    // JSON.
    for (const char* type : {"text/plain", "application/x-www-form-urlencoded", "multipart/form-data; b=x"}) {
        SCOPED_TRACE(type);
        auto head = FetchHead(server.Address(), fmt::format("POST /v1/signUp HTTP/1.1\r\nHost: school\r\n"
                                                            "Origin: https://elsewhere.example\r\nContent-Type: {}\r\n"
                                                            "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                                            type, body.size(), body));
        EXPECT_EQ(head["status"], "415");
        // Counted rather than read with operator[], which could not tell a missing header from an
        // empty one.
        EXPECT_EQ(head.count("access-control-allow-origin"), 0);
    }
    // For JSON or an authorization header the browser asks first with OPTIONS. Without the
    // allowing headers in the answer it does not send the real request.
    for (const std::string path : {"/v1/signUp", "/v1/commit", "/website/family.html"}) {
        SCOPED_TRACE(path);
        auto head = FetchHead(server.Address(), "OPTIONS " + path +
                                                    " HTTP/1.1\r\nHost: school\r\nOrigin: https://elsewhere.example\r\n"
                                                    "Access-Control-Request-Method: POST\r\n"
                                                    "Access-Control-Request-Headers: content-type, authorization\r\n"
                                                    "Connection: close\r\n\r\n");
        EXPECT_NE(head["status"], "200");
        EXPECT_EQ(head.count("access-control-allow-origin"), 0);
        EXPECT_EQ(head.count("access-control-allow-headers"), 0);
    }
    // The search is case-sensitive, so it is the e-mail address, not the capitalised name, that
    // would turn up if a refused sign-up had been stored.
    EXPECT_EQ(Everything(school.store).find("mallory"), std::string::npos);
}

}  // namespace
}  // namespace salita
