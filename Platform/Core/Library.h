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

    /// A page opens no library: there the functions are linked in, and each is found by its address.
    template <class Function>
    void Find(Function& function, Function linked) const {
        function = linked;
    }

private:
    void* Address(const char* name) const;

    std::string file;
    [[maybe_unused]] void* handle;  // none in a page
};

/// The functions of a library that is opened the first time they are asked for: `Functions` is a struct of pointers,
/// and `find` fills them in. Throws when the library cannot be opened or lacks one; the next call tries again.
template <class Functions>
const Functions& OpenOnce(const char* file, void (*find)(const Library&, Functions&)) {
    static const Functions opened = [&] {
        const Library library(file);
        Functions functions;
        find(library, functions);
        return functions;
    }();
    return opened;
}

/// For a list of a library's functions, each given as `Each(prefix, name)`: a pointer typed as `prefix##name` and
/// called `name`, and the step that finds it in `library` and stores it in `functions`.
#define SALITA_LIBRARY_POINTER(prefix, name) decltype(&prefix##name) name = nullptr;
#ifdef __EMSCRIPTEN__
#define SALITA_LIBRARY_FIND(prefix, name) library.Find(functions.name, &prefix##name);
#else
#define SALITA_LIBRARY_FIND(prefix, name) library.Find(functions.name, #prefix #name);
#endif

}  // namespace salita
