/*
 * Runs servers over a small web build in a temporary folder and checks what they send: headers,
 * compression, revalidation, slow downloads, refused paths and a page that runs in a browser. The
 * fixture writes its map of files to disk, and the tests compare the bodies they receive with that
 * same map. Fetch makes one raw request on a connection of its own, while the slow download keeps
 * one connection for two requests. The build must be on disk before a server is made, because the
 * constructor throws without a start page.
 */
#include <sys/stat.h>
#include <zlib.h>

#include <atomic>
#include <fstream>
#include <random>

#include "School/Browser.h"
#include "School/RawClient.h"
#include "School/SchoolTest.h"

namespace salita {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::IsEmpty;

struct Answer {
    int status = 0;
    std::map<std::string, std::string> headers;  // by lower-case name
    std::string body;

    // Takes the name in lower case. A missing header reads as an empty string, which lets a test
    // expect "" for a header that must not be sent.
    std::string operator[](const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }
};

// Extra headers must be whole lines, each with its own line end, since they are pasted in just
// before the blank line. "Connection: close" makes the server end the connection, which is how
// ReceiveAll knows that the answer is complete. The path goes out exactly as given, so dots and
// escapes reach the server untouched.
Answer Fetch(const std::string& address, const std::string& method, const std::string& path,
             const std::string& headers = "") {
    const RawClient client(address);
    client.Send(method + " " + path + " HTTP/1.1\r\nHost: school\r\nConnection: close\r\n" + headers + "\r\n");
    const std::string text = client.ReceiveAll();
    Answer answer;
    const auto end = text.find("\r\n\r\n");
    std::istringstream head(text.substr(0, end));
    std::string line;
    std::getline(head, line);
    // In "HTTP/1.1 200 OK" the three characters from position 9 are the status.
    answer.status = std::stoi(line.substr(9, 3));
    while (std::getline(head, line)) {
        // The head was cut before its final line end, so the last header has no carriage return to
        // remove.
        if (line.ends_with('\r')) line.pop_back();
        const auto colon = line.find(':');
        std::string name = line.substr(0, colon);
        // The parameter is unsigned because tolower is undefined for a negative char.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        answer.headers[name] = line.substr(colon + 2);
    }
    answer.body = text.substr(end + 4);
    return answer;
}

std::string Gunzip(const std::string& gzipped) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib accept a gzip wrapper alone, so a body in
    // zlib or raw deflate form fails here.
    inflateInit2(&stream, 15 + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzipped.data()));
    stream.avail_in = static_cast<uInt>(gzipped.size());
    std::string out;
    int result = Z_OK;
    // Runs until the stream ends or inflate reports anything but progress. A body that was cut
    // short ends the loop with an error, which the check below catches, so it cannot loop forever.
    while (result == Z_OK) {
        char piece[65536];
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = sizeof piece;
        result = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the room left over. The 2,800 bytes of index.html leave 62,736 of 65,536
        // free, so 2,800 are appended.
        out.append(piece, sizeof piece - stream.avail_out);
    }
    EXPECT_EQ(result, Z_STREAM_END);
    inflateEnd(&stream);
    return out;
}

void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a server looks at it. Binary mode keeps the bytes exactly as in the map.
    std::ofstream(file, std::ios::binary) << content;
}

std::string Repeated(const std::string& text, int times = 200) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Random bytes do not shrink under gzip, which gives the tests files that are not worth
// compressing. The fixed seed yields the same bytes in each run.
std::string Noise(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// A small web build, and a secret beside it that must never be served.
class GameServing : public testing::Test, protected TestSchool {
protected:
    GameServing() {
        log.Allow("Refused ");
        log.Allow("leads out of its folder");
        Write(outside / "secret.txt", "the key to everything");
        for (const auto& [name, content] : files) Write(game / name, content);
        // A link's target is relative to the folder that holds the link, so this one reaches the
        // secret beside the web folder. The next one leads to the folder above, through which even
        // the build itself can be reached again.
        fs::create_symlink("../secret.txt", game / "linked.txt");
        fs::create_directory_symlink("..", game / "parent");
        Write(game / ".hidden", "not for anyone");
    }

    LogWatch log;
    // Must come before the two paths, which are initialised from it in order of declaration.
    const TemporaryFolder folder;
    const fs::path outside = folder.Path();
    const fs::path game = folder.Path() / "web";
    // Maps a path inside the web folder to its bytes. The two files in Big are both 9,000,000
    // bytes long, but one is repeated text and the other noise, so that size alone cannot decide
    // on compression. The module's string is given its length of 13 because it starts with a zero
    // byte, which would otherwise end it at once.
    const std::map<std::string, std::string> files{
        {"index.html", Repeated("<p>Salita</p>\n")},
        {"salita.js", Repeated("var Module = {};\n")},
        // A module with nothing but a custom section of 3,200 zeros.
        {"salita.3f9a0c1d7b.wasm", std::string("\0asm\1\0\0\0\0\x82\x19\1x", 13) + Repeated(std::string(16, '\0'))},
        {"salita.pack", Noise(4096)},
        {"Art/title-0123abcd.png", Repeated("\x89PNG not compressed again")},
        {"Sound/tap-89abcdef.ogg", Repeated("OggS not compressed again")},  // a name that its manifest does not list
        {"Fonts/andika.ttf", Repeated("glyphs ")},
        {"Big/levels.pack", Repeated("level ", 1'500'000)},
        {"Big/pictures.pack", Noise(9'000'000)},
        {"manifest-fedcba98.json", R"({"named by content": ["salita.3f9a0c1d7b.wasm", "Art/title-0123abcd.png"]})"},
        {"isolated.html", R"(<!doctype html><meta charset="utf-8"><title>Isolated</title><script>
            (async () => {
                const { instance } = await WebAssembly.instantiateStreaming(fetch("salita.3f9a0c1d7b.wasm"));
                const worker = new Worker("worker.js");
                const shared = new SharedArrayBuffer(4);
                const fromWorker = await new Promise((resolve) => {
                    worker.onmessage = () => resolve(new Int32Array(shared)[0]);
                    worker.postMessage(shared);
                });
                window.result = { isolated: crossOriginIsolated, compiled: instance instanceof WebAssembly.Instance,
                                  fromWorker };
            })().catch((error) => { window.result = { error: String(error) }; });
        </script>)"},
        {"worker.js", "onmessage = (event) => { Atomics.store(new Int32Array(event.data), 0, 7); postMessage(0); };"},
    };
};

TEST_F(GameServing, EachFileHasItsTypeIsolationCachingAndCompression) {
    const Server server(store, {.game = game});
    struct Expected {
        const char* path;
        const char* file;
        const char* type;
        bool isNamedByContent;
        bool isGzipped;
    };
    // What counts as named by content follows the manifest's list and not the look of a name: the
    // picture is listed, the sound is not. The manifest itself is expected to be cached for good
    // as well.
    for (const auto& [path, file, type, isNamedByContent, isGzipped] : {
             Expected{"/", "index.html", "text/html; charset=utf-8", false, true},
             Expected{"/index.html", "index.html", "text/html; charset=utf-8", false, true},
             Expected{"/salita.js", "salita.js", "text/javascript; charset=utf-8", false, true},
             Expected{"/salita.3f9a0c1d7b.wasm", "salita.3f9a0c1d7b.wasm", "application/wasm", true, true},
             Expected{"/salita.pack", "salita.pack", "application/octet-stream", false, false},
             Expected{"/Art/title-0123abcd.png", "Art/title-0123abcd.png", "image/png", true, false},
             Expected{"/Sound/tap-89abcdef.ogg", "Sound/tap-89abcdef.ogg", "audio/ogg", false, false},
             Expected{"/Fonts/andika.ttf", "Fonts/andika.ttf", "font/ttf", false, true},
             Expected{"/Big/levels.pack", "Big/levels.pack", "application/octet-stream", false, true},
             Expected{"/Big/pictures.pack", "Big/pictures.pack", "application/octet-stream", false, false},
             Expected{"/manifest-fedcba98.json", "manifest-fedcba98.json", "application/json", true, false},
         }) {
        SCOPED_TRACE(path);
        // br has the default weight of 1 and gzip only 0.8, yet the answer must be gzip or plain.
        const auto answer = Fetch(server.Address(), "GET", path, "Accept-Encoding: deflate, gzip;q=0.8, br\r\n");
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer["content-type"], type);
        EXPECT_EQ(answer["cross-origin-opener-policy"], "same-origin");
        EXPECT_EQ(answer["cross-origin-embedder-policy"], "require-corp");
        EXPECT_EQ(answer["cross-origin-resource-policy"], "same-origin");
        // A name that changes with its content can be kept for 31,536,000 seconds, or 365 days,
        // without asking, so it needs no tag. Other files must be checked with the server before
        // each reuse, and the tag makes that cheap.
        EXPECT_EQ(answer["cache-control"], isNamedByContent ? "public, max-age=31536000, immutable" : "no-cache");
        EXPECT_EQ(answer["etag"].empty(), isNamedByContent);
        EXPECT_EQ(answer["content-encoding"], isGzipped ? "gzip" : "");
        EXPECT_EQ(isGzipped ? Gunzip(answer.body) : answer.body, files.at(file));
    }
}

TEST_F(GameServing, ATabletOnASlowLinkGetsALargeFileWholeAndMayAskAgainOnTheSameConnection) {
    // Thirty tablets share one classroom link, so each takes a large file far more slowly than the server's patience.
    // The server measures its patience by the test's clock, which moves only as the tablet reads: a busy machine that
    // holds the test back holds that clock still too.
    constexpr auto Patience = 300ms;
    // Atomic, because the server reads the clock while the test's thread moves it.
    std::atomic<std::chrono::steady_clock::time_point> now{std::chrono::steady_clock::time_point{}};
    std::atomic<int> looks = 0;
    const auto clock = [&] {
        ++looks;
        return now.load();
    };
    const Server server(store, {.game = game, .patience = Patience, .patienceClock = clock});
    const RawClient tablet(server.Address(), "127.0.0.1", 16384);
    // Without "Connection: close" the connection stays open for the second request.
    const std::string request = "GET /Big/pictures.pack HTTP/1.1\r\nHost: school\r\n\r\n";
    const auto takeAnswer = [&](int slowPieces) {
        std::string text;
        // Reads until the body has its full length, since the end of the connection cannot mark
        // the end of the answer here. The search for the blank line comes first, so the
        // subtraction is not reached before the headers are complete.
        for (int pieces = 1; text.find("\r\n\r\n") == std::string::npos ||
                             text.size() - text.find("\r\n\r\n") - 4 < files.at("Big/pictures.pack").size();
             ++pieces) {
            const std::string piece = tablet.Receive();
            if (piece.empty()) break;  // the server hung up
            text += piece;
            if (pieces <= slowPieces) {  // half the server's patience for each, and the server looks at the time
                now = now.load() + Patience / 2;
                // Taken after the clock has moved, so a later look is sure to see the new time.
                // Without this wait two steps of 150 ms could fall between two looks and use up
                // the whole 300 ms, though the tablet kept reading.
                const int seen = looks;
                WaitFor("the server to look at the time", [&] { return looks > seen; });
            }
        }
        return text;
    };
    ASSERT_TRUE(tablet.Send(request));
    // Eight slow pieces take 1,200 ms, four times the server's patience, so patience must start
    // again with progress and not run from the start of the answer.
    const std::string first = takeAnswer(8);
    EXPECT_THAT(first, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(first.ends_with(files.at("Big/pictures.pack")));

    ASSERT_TRUE(tablet.Send(request));
    const std::string second = takeAnswer(0);
    EXPECT_THAT(second.substr(0, 300), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(second.ends_with(files.at("Big/pictures.pack")));

    // Once it has its answer, a connection that asks nothing more still has only the server's patience.
    WaitFor("the server to hang up on an idle connection", [&] {
        // Each try moves the clock on by the whole patience, so the test need not know when the
        // server last started to count.
        now = now.load() + Patience;
        return tablet.IsHungUp();
    });
}

TEST_F(GameServing, APageIsRevalidatedByItsTagAndSentPlainToWhoeverRefusesGzip) {
    const Server server(store, {.game = game});
    const auto plain = Fetch(server.Address(), "GET", "/", "Accept-Encoding: gzip;q=0, identity\r\n");
    const auto gzipped = Fetch(server.Address(), "GET", "/", "Accept-Encoding: *\r\n");
    EXPECT_EQ(plain.body, files.at("index.html"));
    EXPECT_EQ(plain["content-encoding"], "");
    EXPECT_EQ(plain["vary"], "Accept-Encoding");
    EXPECT_EQ(gzipped["content-encoding"], "gzip");
    // Plain and gzipped bodies differ in their bytes, so a shared tag would let a cache confirm
    // the wrong one.
    EXPECT_NE(plain["etag"], gzipped["etag"]);

    // One matching tag in the list is enough for a 304, and a leading W/ is ignored. A comma
    // inside quotes does not split a tag, and a malformed list gets the full page instead of an
    // error. The bare strings are wrapped so that all rows have the same tuple type, as the list
    // requires.
    for (const auto& [tags, encoding, status] : {
             std::tuple{plain["etag"], "", 304},
             std::tuple{"\"other\", W/" + gzipped["etag"], "gzip", 304},
             std::tuple{gzipped["etag"], "", 200},  // the other variant's tag
             std::tuple{std::string("\"other\""), "", 200},
             std::tuple{std::string("*"), "", 304},
             std::tuple{" , W/" + plain["etag"] + " ,", "", 304},
             std::tuple{"XX" + plain["etag"], "", 200},  // nothing else marks a weak tag
             std::tuple{"\"a,b\", " + plain["etag"], "", 304},
             std::tuple{plain["etag"].substr(1), "", 200},
             std::tuple{std::string("x"), "", 200},
             std::tuple{std::string(","), "", 200},
         }) {
        SCOPED_TRACE(tags);
        const auto answer = Fetch(server.Address(), "GET", "/index.html",
                                  fmt::format("If-None-Match: {}\r\nAccept-Encoding: {}\r\n", tags, encoding));
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.body.empty(), status == 304);
        EXPECT_EQ(answer["cache-control"], "no-cache");
    }
    const auto head = Fetch(server.Address(), "HEAD", "/salita.js");
    EXPECT_EQ(head.status, 200);
    EXPECT_THAT(head.body, IsEmpty());
    // This request does not offer gzip, so the length is that of the plain file: 17 × 200 = 3,400
    // bytes.
    EXPECT_EQ(head["content-length"], std::to_string(files.at("salita.js").size()));
}

TEST_F(GameServing, NothingOutsideTheFolderIsEverServed) {
    const Server server(store, {.game = game});
    // Counted before the first request, so the links are examined when the server starts.
    EXPECT_EQ(log.Count("leads out of its folder"), 1);
    // The paths climb out with plain and escaped dots and slashes, follow both links, or name a
    // hidden file, a folder, or a file as if it were a folder. "/parent/web/index.html" ends at a
    // file of the build and is still refused, because the way there leaves the folder.
    for (const char* path :
         {"/../secret.txt", "/%2e%2e/secret.txt", "/Art/..%2f..%2fsecret.txt", "/Art/../../secret.txt",
          "/%2E%2E%2Fsecret.txt", "//secret.txt", "/linked.txt", "/parent/secret.txt", "/parent/web/index.html",
          "/.hidden", "/Art/", "/web/index.html", "/index.html/"}) {
        SCOPED_TRACE(path);
        const auto answer = Fetch(server.Address(), "GET", path);
        EXPECT_EQ(answer.status, 404);
        EXPECT_THAT(answer.body, Not(HasSubstr("the key")));
    }
    EXPECT_EQ(Fetch(server.Address(), "POST", "/index.html").status, 404);
    // The build has no such file; even this answer must carry the isolation header.
    EXPECT_EQ(Fetch(server.Address(), "GET", "/website/parent.html")["cross-origin-resource-policy"], "same-origin");

    // A server needs its start page when it is made: a folder without one is refused with a
    // message that names the file, and so is a folder that does not exist.
    fs::remove(game / "index.html");
    EXPECT_THAT([&] { Server(store, {.game = game}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("index.html")));
    EXPECT_THAT([&] { Server(store, {.game = game / "missing"}); }, testing::Throws<std::runtime_error>());
}

TEST_F(GameServing, ChromiumRunsThePageIsolatedWithItsThreadsOverHttpAndOverHttps) {
    const TestCertificate certificate;
    const Server overHttp(store, {.game = game});
    const Server overHttps(store, {.certificate = certificate.certificate, .key = certificate.key, .game = game});
    for (const auto* server : {&overHttp, &overHttps}) {
        SCOPED_TRACE(server->Address());
        Browser browser(server->Address() + "/isolated.html", {.trustedCertificate = certificate.certificate});
        // The page sets its result on failure too, so an error ends the wait and shows up in the
        // comparison below.
        browser.WaitUntil("the page's checks", "window.result !== undefined");
        // The shared memory starts at 0 and the worker's message carries 0, so a 7 can only have
        // come through memory that both threads share. Browsers offer such memory to isolated
        // pages, and compile a streamed module only if it has the right type. The parentheses keep
        // the macro from splitting the braces at their commas.
        EXPECT_EQ(nlohmann::json::parse(browser.Evaluate("JSON.stringify(window.result)").get<std::string>()),
                  (nlohmann::json{{"isolated", true}, {"compiled", true}, {"fromWorker", 7}}));
    }
}

}  // namespace
}  // namespace salita
