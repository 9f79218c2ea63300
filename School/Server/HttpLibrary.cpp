/*
 * Fills a table of libmicrohttpd's functions from the macro list that also declares its pointers.
 */
#include "Server/HttpLibrary.h"

namespace salita {

const HttpLibrary& Http() {
    return OpenOnce<HttpLibrary>("libmicrohttpd.so.12", [](const Library& library, HttpLibrary& functions) {
        SALITA_HTTP_FUNCTIONS(SALITA_LIBRARY_FIND)
    });
}

}  // namespace salita
