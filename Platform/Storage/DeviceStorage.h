#pragma once

#include <string>

namespace salita::DeviceStorage {

/// "salita" in the place where the system keeps this user's application data; in a browser, the folder that the page
/// restores from the browser's storage before the game starts.
std::string DefaultPath();

/// Called after each change to the data folder, when the change is in its files. Flushed files on a disk last as they
/// are; a browser holds the folder in the tab's memory and copies each change into its own storage.
void Keep();

}  // namespace salita::DeviceStorage
