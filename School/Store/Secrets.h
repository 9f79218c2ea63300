#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace salita {

/// Argon2id, in the usual "$argon2id$…" form. Slow on purpose: never call it inside a transaction.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);
bool IsPasswordHash(const std::string& hash);

/// A fast hash of 32 hexadecimal digits, for what cannot be guessed or need not be kept secret.
std::string Digest(std::string_view text);

/// 128 random bits in hexadecimal.
std::string RandomId();

/// Above 0, and small enough to pass through a double unharmed.
std::int64_t RandomVersion();

}  // namespace salita
