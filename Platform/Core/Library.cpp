/*
 * Opens a shared library and finds its functions by name, turning the loader's failures into
 * exceptions.
 */
#include "Core/Library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace salita {

// `file` is declared before `handle`, so dlopen reads a finished name.
Library::Library(std::string name) : file(std::move(name)), handle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) throw std::runtime_error("cannot open " + file + ": " + dlerror());
}

void* Library::Address(const char* name) const {
    void* address = dlsym(handle, name);
    if (!address) throw std::runtime_error(file + " lacks " + name);
    return address;
}

}  // namespace salita
