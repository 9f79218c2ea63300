#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace salita {

struct WebFile {
    const char* contentType = nullptr;
    std::string content;

    /// The same content as gzip, or "" where that would not save enough to be worth it.
    std::string gzipped;

    /// Quoted, from the content's hash, or "" for none.
    std::string etag;

    const char* cacheControl = "max-age=600";
    const char* contentPolicy = nullptr;
};

/// By the path of their address.
using Website = std::map<std::string, WebFile, std::less<>>;

/// A file as the game's are sent: compressed where that pays, and checked again on each visit unless it is named by its
/// content, so that a new version comes under a new name.
WebFile LoadWebFile(const std::filesystem::path& file, const char* contentPolicy, bool isNamedByContent = false);

/// The school's own pages, for guardians and teachers, and what they show, read from the assets.
Website LoadSchoolSite();

/// The school's own pages, read from the assets, and the web build of the game from `gameFolder` when one
/// is given: its `index.html` at `/`. Files are read once, here; no request's path ever reaches the file system.
/// Throws when the game's folder cannot be read or holds no page.
Website LoadWebsite(const std::filesystem::path& gameFolder = {});

}  // namespace salita
