#pragma once

#include <filesystem>
#include <memory>

#include "Cloud/Model/Transport.h"

namespace salita {

/// The way to a school's server at `address`, such as "https://school.example:8443". With a `certificate` file, that
/// certificate is trusted in place of the system's. It does not connect until the first request.
/// Throws for a malformed address, for plain HTTP to another machine, and for a certificate file that is not there.
std::unique_ptr<Transport> ConnectToSchool(const std::string& address, const std::filesystem::path& certificate = {});

}  // namespace salita
