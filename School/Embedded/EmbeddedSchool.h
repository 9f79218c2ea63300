#pragma once

#include <filesystem>
#include <memory>

#include "Cloud/Model/Transport.h"

namespace salita {

class Store;

/// The in-process way to the school in `school.db` of a game's data folder. It touches nothing until it is first used,
/// which is on the client's thread, and serves the sign-up page on loopback once it is asked for that address.
std::unique_ptr<Transport> OpenEmbeddedSchool(std::filesystem::path dataFolder);

/// That school's database, for what Admin/Admin.h offers. A new one is filled with the demo school.
std::unique_ptr<Store> OpenEmbeddedStore(const std::filesystem::path& dataFolder);

}  // namespace salita
