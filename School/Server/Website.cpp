#include "Server/Website.h"

#include <sodium.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "Admin/Admin.h"
#include "Core/Log.h"

namespace salita {
namespace {

namespace fs = std::filesystem;

// The game's page sets up its module inline, compiles its WebAssembly, starts workers and shows decoded pictures; it
// reaches no other site.
constexpr char GamePolicy[] =
    "default-src 'self'; script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'; worker-src 'self' blob:; "
    "img-src 'self' data: blob:; media-src 'self' blob:; style-src 'self' 'unsafe-inline'; form-action 'none'; "
    "frame-ancestors 'none'";

constexpr std::uintmax_t LargestGame = std::uintmax_t{1} << 30;

struct Kind {
    std::string_view extension;
    const char* contentType;
    bool isCompressed;  // already, so that gzip would gain nothing
};

constexpr Kind Kinds[] = {
    {".html", "text/html; charset=utf-8", false},
    {".js", "text/javascript; charset=utf-8", false},
    {".mjs", "text/javascript; charset=utf-8", false},
    {".css", "text/css; charset=utf-8", false},
    {".json", "application/json", false},
    {".webmanifest", "application/manifest+json", false},
    {".txt", "text/plain; charset=utf-8", false},
    {".wasm", "application/wasm", false},
    {".svg", "image/svg+xml", false},
    {".ico", "image/x-icon", false},
    {".png", "image/png", true},
    {".jpg", "image/jpeg", true},
    {".jpeg", "image/jpeg", true},
    {".webp", "image/webp", true},
    {".ogg", "audio/ogg", true},
    {".oga", "audio/ogg", true},
    {".mp3", "audio/mpeg", true},
    {".wav", "audio/wav", false},
    {".ogv", "video/ogg", true},
    {".webm", "video/webm", true},
    {".ttf", "font/ttf", false},
    {".otf", "font/otf", false},
    {".woff2", "font/woff2", true},
};

constexpr Kind Unknown{"", "application/octet-stream", false};

const Kind& KindOf(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto* kind =
        std::find_if(std::begin(Kinds), std::end(Kinds), [&](const Kind& each) { return each.extension == extension; });
    return kind == std::end(Kinds) ? Unknown : *kind;
}

/// The files that the game's manifest (Tools/web-pack) says are named by their content, by address, with the manifest
/// itself: any file at the top of the folder whose JSON has a list "named by content". A new version of such a file
/// comes under a new name, so a browser may keep it for good.
std::set<std::string> NamedByContent(const std::map<std::string, fs::path>& files) {
    std::set<std::string> named;
    for (const auto& [address, file] : files) {
        if (address.find('/', 1) != std::string::npos || file.extension() != ".json") continue;
        const auto manifest = nlohmann::json::parse(ReadWholeFile(file), nullptr, false);
        if (!manifest.is_object() || !manifest.contains("named by content")) continue;
        named.insert(address);
        for (const auto& each : manifest["named by content"]) {
            if (each.is_string()) named.insert("/" + each.get<std::string>());
        }
    }
    return named;
}

std::string Gzip(std::string_view content) {
    z_stream stream{};
    // The best takes five times as long for a hundredth less, which pays only on small files.
    const int level = content.size() < 1024 * 1024 ? Z_BEST_COMPRESSION : Z_DEFAULT_COMPRESSION;
    if (deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("zlib cannot start");
    }
    std::string out(deflateBound(&stream, content.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("zlib cannot compress");
    return out;
}

/// A tenth, since the browser spends time on it too.
bool SavesEnough(std::size_t size, std::size_t compressed) {
    return compressed * 10 < size * 9;
}

/// A large file, such as a pack of pictures and sounds, is judged by samples from all along it first, since
/// compressing what is compressed already would cost seconds at every start.
bool IsWorthCompressing(std::string_view content) {
    constexpr std::size_t Samples = 8, Sample = 256 * 1024;
    if (content.size() < 4 * Samples * Sample) return true;
    std::size_t compressed = 0;
    for (std::size_t i = 0; i < Samples; ++i) {
        compressed += Gzip(content.substr(i * (content.size() - Sample) / (Samples - 1), Sample)).size();
    }
    return SavesEnough(Samples * Sample, compressed);
}

std::string ContentTag(std::string_view content) {
    unsigned char bits[16];
    crypto_generichash(bits, sizeof bits, reinterpret_cast<const unsigned char*>(content.data()), content.size(),
                       nullptr, 0);
    char hex[sizeof bits * 2 + 1];
    return '"' + std::string(sodium_bin2hex(hex, sizeof hex, bits, sizeof bits)) + '"';
}

}  // namespace

WebFile LoadWebFile(const fs::path& file, const char* contentPolicy, bool isNamedByContent) {
    const Kind& kind = KindOf(file);
    WebFile loaded{kind.contentType, ReadWholeFile(file)};
    loaded.contentPolicy = contentPolicy;
    if (isNamedByContent) {
        loaded.cacheControl = "public, max-age=31536000, immutable";
    } else {
        loaded.cacheControl = "no-cache";
        loaded.etag = ContentTag(loaded.content);
    }
    if (!kind.isCompressed && loaded.content.size() > 1024 && IsWorthCompressing(loaded.content)) {
        auto gzipped = Gzip(loaded.content);
        if (SavesEnough(loaded.content.size(), gzipped.size())) loaded.gzipped = std::move(gzipped);
    }
    return loaded;
}

namespace {

WebFile LoadGameFile(const fs::path& file, bool isNamedByContent) {
    return LoadWebFile(file, GamePolicy, isNamedByContent);
}

/// What the folder holds, by address, leaving out hidden files and any link that leads out of it.
std::map<std::string, fs::path> ListGameFiles(const fs::path& folder) {
    std::error_code error;
    const auto root = fs::canonical(folder, error);
    if (error || !fs::is_directory(root)) throw std::runtime_error("there is no game's folder at " + folder.string());
    std::map<std::string, fs::path> files;
    std::uintmax_t total = 0;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        const auto relative = entry->path().lexically_relative(root);
        if (relative.filename().string().starts_with('.')) {
            if (entry->is_directory()) entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_directory() || !entry->is_regular_file()) continue;  // a link to a folder is not followed
        const auto target = fs::canonical(entry->path());
        const auto inside = target.lexically_relative(root);
        if (inside.empty() || *inside.begin() == "..") {
            Log::Warning("The game's file {} leads out of its folder and is not served", relative.string());
            continue;
        }
        total += entry->file_size();
        if (total > LargestGame) throw std::runtime_error(folder.string() + " holds more than a game's 1 GiB");
        files.emplace("/" + relative.generic_string(), target);
    }
    if (!files.contains("/index.html")) {
        throw std::runtime_error(folder.string() + " holds no index.html: give the web build's folder web/");
    }
    return files;
}

/// Read and compressed once, on as many threads as there are cores.
std::vector<WebFile> LoadGameFiles(const std::vector<fs::path>& files, const std::vector<bool>& areNamedByContent) {
    std::vector<WebFile> loaded(files.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t each; (each = next++) < files.size();)
                loaded[each] = LoadGameFile(files[each], areNamedByContent[each]);
        }));
    }
    for (auto& worker : workers) worker.get();
    return loaded;
}

void AddGame(Website& website, const fs::path& folder) {
    std::vector<std::string> addresses;
    std::vector<fs::path> files;
    std::vector<bool> areNamedByContent;
    const auto listed = ListGameFiles(folder);
    const auto named = NamedByContent(listed);
    for (auto& [address, file] : listed) {
        addresses.push_back(address);
        files.push_back(file);
        areNamedByContent.push_back(named.contains(address));
    }
    auto loaded = LoadGameFiles(files, areNamedByContent);
    std::size_t bytes = 0, sent = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        bytes += loaded[i].content.size();
        sent += loaded[i].gzipped.empty() ? loaded[i].content.size() : loaded[i].gzipped.size();
        constexpr std::string_view Page = "/index.html";
        const std::string_view address = addresses[i];
        if (address.ends_with(Page))
            website.try_emplace(std::string(address.substr(0, address.size() - Page.size() + 1)), loaded[i]);
        website.try_emplace(addresses[i], std::move(loaded[i]));  // the sign-up page's files come first
    }
    Log::Info("The game: {} files, {:.1f} MB, {:.1f} MB as sent compressed", files.size(), bytes / 1e6, sent / 1e6);
}

}  // namespace

Website LoadWebsite(const fs::path& gameFolder) {
    Website website = LoadSchoolSite();
    if (!gameFolder.empty()) AddGame(website, gameFolder);
    return website;
}

}  // namespace salita
