#include "Store/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

#include "Core/Text.h"

namespace salita {
namespace {

// As strong as two passes over 19 MiB, with a footprint that a tablet and a flood of sign-ins can both afford.
constexpr unsigned long long Passes = 5;
constexpr std::size_t Memory = 7 * 1024 * 1024;

using Bits = std::array<unsigned char, 16>;

void StartSodium() {
    static const bool isReady = sodium_init() >= 0;
    if (!isReady) throw std::runtime_error("libsodium cannot start");
}

std::string ToHex(const Bits& bits) {
    char hex[2 * sizeof bits + 1];
    return sodium_bin2hex(hex, sizeof hex, bits.data(), bits.size());
}

/// The same password however it was typed: without the spaces that the login trims, and with "ñ" as one character.
std::string Canonical(std::string_view password) {
    return Compose(Trim(password));
}

}  // namespace

std::string HashPassword(std::string_view password) {
    StartSodium();
    const auto canonical = Canonical(password);
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, canonical.data(), canonical.size(), Passes, Memory) != 0) {
        throw std::runtime_error("there is not enough memory to hash a password");
    }
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    StartSodium();
    const auto canonical = Canonical(password);
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), canonical.data(), canonical.size()) == 0;
}

bool IsPasswordHash(const std::string& hash) {
    StartSodium();
    return hash.find('\0') == hash.npos && crypto_pwhash_argon2id_str_needs_rehash(hash.c_str(), Passes, Memory) >= 0;
}

std::string Digest(std::string_view text) {
    StartSodium();
    Bits bits;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    crypto_generichash(bits.data(), bits.size(), bytes, text.size(), nullptr, 0);
    return ToHex(bits);
}

std::string RandomId() {
    StartSodium();
    Bits bits;
    randombytes_buf(bits.data(), bits.size());
    return ToHex(bits);
}

std::int64_t RandomVersion() {
    StartSodium();
    std::uint64_t bits;
    randombytes_buf(&bits, sizeof bits);
    return static_cast<std::int64_t>(bits >> 12) + 1;
}

}  // namespace salita
