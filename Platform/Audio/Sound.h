#pragma once

#include <string>

namespace salita {

/// A clip under Assets/Sound, by its name without the ending. Reads as false when none is set.
class Sound {
public:
    Sound() = default;

    /// Throws when the file is missing.
    explicit Sound(std::string soundName);

    /// None when the file is missing.
    static Sound IfPresent(std::string soundName);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sound&) const = default;

    const std::string& Name() const { return name; }
    std::string File() const;

    /// In seconds; 0 for a file that cannot be read.
    float Length() const;

private:
    std::string name;
};

}  // namespace salita
