#pragma once

#include <microhttpd.h>

#include "Core/Library.h"

namespace salita {

#define SALITA_HTTP_FUNCTIONS(Each)                                                                        \
    Each(MHD_, start_daemon) Each(MHD_, stop_daemon) Each(MHD_, lookup_connection_value)                   \
        Each(MHD_, create_response_from_buffer) Each(MHD_, add_response_header) Each(MHD_, queue_response) \
            Each(MHD_, destroy_response) Each(MHD_, get_connection_info) Each(MHD_, suspend_connection)    \
                Each(MHD_, resume_connection) Each(MHD_, get_connection_values)

/// libmicrohttpd, opened when the first server starts rather than with the program: it brings the TLS libraries, and
/// a game serves its sign-up page seldom and never before its first picture.
struct HttpLibrary {
    SALITA_HTTP_FUNCTIONS(SALITA_LIBRARY_POINTER)
};

/// Throws when it cannot be opened.
const HttpLibrary& Http();

}  // namespace salita
