#pragma once

#include <microhttpd.h>

namespace salita {

#define SALITA_HTTP_FUNCTIONS(Each)                                                                      \
    Each(start_daemon) Each(stop_daemon) Each(lookup_connection_value) Each(create_response_from_buffer) \
        Each(add_response_header) Each(queue_response) Each(destroy_response) Each(get_connection_info)  \
            Each(suspend_connection) Each(resume_connection)

/// libmicrohttpd, opened when the first server starts rather than with the program: it brings the TLS libraries, and
/// a game serves its sign-up page seldom and never before its first picture.
struct HttpLibrary {
#define SALITA_DECLARE(name) decltype(&MHD_##name) name = nullptr;
    SALITA_HTTP_FUNCTIONS(SALITA_DECLARE)
#undef SALITA_DECLARE
};

/// Throws when it cannot be opened.
const HttpLibrary& Http();

}  // namespace salita
