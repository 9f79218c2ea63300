#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The students who were created on this device and whom the school is not known to have. The picker lists only the
/// school's students, so these can be reached by nothing but submitting their name again.
namespace salita::UnsentStudents {

void Add(std::string_view studentId);
void Remove(std::string_view studentId);
bool Contains(std::string_view studentId);

/// The id of the signed-in guardian's unsent student of that name, whatever its case.
std::optional<std::string> FindByName(std::string_view studentName);

}  // namespace salita::UnsentStudents
