#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Service.h"

namespace salita {

/// The folder that holds what the game keeps on the device. Files go by their path inside it, and are read and written
/// whole. A change that fails is logged as an error, with its reason.
class DataFolder : public Service<DataFolder> {
public:
    enum class WriteStep { Open, Write, Flush, Rename };

    /// Asked before each step of a write, so that a test can play a failing disk: true fails that step.
    std::function<bool(std::string_view name, WriteStep step)> injectFault;

    /// Makes the folder if it is missing.
    explicit DataFolder(std::string path);

    /// "salita" in the place where the system keeps this user's application data.
    static std::string DefaultPath();

    /// Whether `text` can be part of a file's name without leading anywhere else: it is not empty, and holds no
    /// separator, no ".." and no control character.
    static bool IsSafeInName(std::string_view text);

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const;

    /// True also when the folder was there already.
    bool MakeFolder(std::string_view name);

    bool HasFile(std::string_view name) const;

    /// Nothing for a file that is missing or cannot be read.
    std::optional<std::string> Read(std::string_view name) const;

    /// On true the text is on the disk, and on false the old file is as it was. A crash leaves one or the other.
    [[nodiscard]] bool Write(std::string_view name, std::string_view text);

    /// True also when there was no such file.
    bool Delete(std::string_view name);

private:
    std::string path;
};

}  // namespace salita
