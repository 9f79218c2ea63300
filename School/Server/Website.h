#pragma once

#include <map>
#include <string>

namespace salita {

struct WebFile {
    const char* contentType;
    std::string content;
};

/// By the path of their address.
using Website = std::map<std::string, WebFile, std::less<>>;

/// The sign-up page and what it shows, read from the assets. No request's path ever reaches the file system.
Website LoadWebsite();

}  // namespace salita
