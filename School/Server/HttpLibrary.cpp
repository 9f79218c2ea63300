#include "Server/HttpLibrary.h"

#include "Core/Library.h"

namespace salita {

const HttpLibrary& Http() {
    static const HttpLibrary opened = [] {
        const Library library("libmicrohttpd.so.12");
        HttpLibrary functions;
#define SALITA_FIND(name) library.Find(functions.name, "MHD_" #name);
        SALITA_HTTP_FUNCTIONS(SALITA_FIND)
#undef SALITA_FIND
        return functions;
    }();
    return opened;
}

}  // namespace salita
