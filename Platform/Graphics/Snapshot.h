#pragma once

#include <filesystem>
#include <functional>

namespace salita {

class Painter;

/// Has `draw` paint a picture of the screen's size, without a window, and saves it as a PNG. Throws when it cannot.
void SaveSnapshot(const std::filesystem::path& file, const std::function<void(Painter&)>& draw);

}  // namespace salita
