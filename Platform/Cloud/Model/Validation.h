#pragma once

#include <stdexcept>

#include "Cloud/Model/Request.h"

namespace salita {

/// Input that is malformed or beyond a limit. Its message may be shown to whoever sent it, and quotes no secret.
struct BadInput : std::runtime_error {
    using runtime_error::runtime_error;
};

inline constexpr int DeepestNesting = 16;
inline constexpr std::size_t LargestDocument = 128 * 1024;  // bytes, as JSON
inline constexpr std::size_t LargestRequest = 256 * 1024;

/// Characters of a student's name, in the game's form and at the school.
inline constexpr std::size_t LongestStudentName = 60;

bool IsUtf8(std::string_view text);
bool IsCollectionPath(std::string_view path);
bool IsDocumentPath(std::string_view path);

/// Throws `BadInput` unless the fields can be stored as they are, so without server timestamps and increments.
void ValidateStoredFields(const Fields& fields);

/// Throws `BadInput` unless the request is well formed. Whether it is allowed is the school's business.
void Validate(const Request& request);

/// The request as the wire carries it. Throws `BadInput` unless it is well formed and small enough to send.
std::string EncodeForSending(const Request& request);

}  // namespace salita
