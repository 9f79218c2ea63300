#pragma once

#include <filesystem>

#include "Store/SqlConnection.h"

namespace salita {

/// A school in one file, which is made, readable by its owner alone, if it is missing.
SqlConnector SqliteFile(std::filesystem::path file);

}  // namespace salita
