/*
 * Loads libcurl at run time when `Get` is first called. `library` is initialised first, then each
 * function pointer is looked up in it, and only then can the constructor body call `global_init`
 * through one of them.
 */
#include "Cloud/Curl.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace salita {

const Curl& Curl::Get() {
    static const Curl curl;
    return curl;
}

Curl::Curl() {
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot start");
}

void* Curl::Load() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW);
    if (!library) throw std::runtime_error(std::string("a school server needs libcurl: ") + dlerror());
    return library;
}

void* Curl::Find(const char* name) const {
    void* function = dlsym(library, name);
    if (!function) throw std::runtime_error(std::string("the installed libcurl is too old: it lacks ") + name);
    return function;
}

}  // namespace salita
