/*
 * Builds the folder's path from the environment; Keep is left empty here.
 */
#include "Storage/DeviceStorage.h"

#include <cstdlib>
#include <filesystem>

namespace salita::DeviceStorage {

std::string DefaultPath() {
    namespace fs = std::filesystem;
    // A relative or empty XDG_DATA_HOME is passed over for HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "salita";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/salita";
}

void Keep() {}

}  // namespace salita::DeviceStorage
