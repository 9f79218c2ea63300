#pragma once

#include <string>

namespace salita {

/// A shared library that is opened when it is first needed rather than with the program: one that brings many others
/// with it and is not needed for the first picture. It stays open until the program ends.
class Library {
public:
    /// Throws when it cannot be opened.
    explicit Library(std::string name);

    /// Throws when the library lacks it.
    template <class Function>
    void Find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string file;
    void* handle;
};

}  // namespace salita
