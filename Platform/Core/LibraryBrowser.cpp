#include "Core/Library.h"

#include <stdexcept>

namespace salita {

// The page's program holds every library that the game opens elsewhere on first use.
Library::Library(std::string name) : file(std::move(name)), handle(nullptr) {}

void* Library::Address(const char* name) const {
    throw std::logic_error(file + "'s " + name + " is linked in, and is found by its address");
}

}  // namespace salita
