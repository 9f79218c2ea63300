#pragma once

#include <curl/curl.h>

namespace salita {

/// libcurl's functions, loaded on first use. Linked as usual, it and the thirty libraries behind it would slow the
/// start of every game, though only one with a school server needs them.
class Curl {
    void* library = Load();

    static void* Load();
    void* Find(const char* name) const;

public:
    /// Throws when the library is not installed.
    static const Curl& Get();

#define SALITA_CURL_FUNCTION(name) decltype(&curl_##name) name = reinterpret_cast<decltype(name)>(Find("curl_" #name))
    SALITA_CURL_FUNCTION(easy_cleanup);
    SALITA_CURL_FUNCTION(easy_getinfo);
    SALITA_CURL_FUNCTION(easy_init);
    SALITA_CURL_FUNCTION(easy_setopt);
    SALITA_CURL_FUNCTION(easy_strerror);
    SALITA_CURL_FUNCTION(free);
    SALITA_CURL_FUNCTION(global_init);
    SALITA_CURL_FUNCTION(multi_add_handle);
    SALITA_CURL_FUNCTION(multi_cleanup);
    SALITA_CURL_FUNCTION(multi_info_read);
    SALITA_CURL_FUNCTION(multi_init);
    SALITA_CURL_FUNCTION(multi_perform);
    SALITA_CURL_FUNCTION(multi_poll);
    SALITA_CURL_FUNCTION(multi_remove_handle);
    SALITA_CURL_FUNCTION(multi_wakeup);
    SALITA_CURL_FUNCTION(slist_append);
    SALITA_CURL_FUNCTION(slist_free_all);
    SALITA_CURL_FUNCTION(url);
    SALITA_CURL_FUNCTION(url_cleanup);
    SALITA_CURL_FUNCTION(url_get);
    SALITA_CURL_FUNCTION(url_set);
#undef SALITA_CURL_FUNCTION

private:
    Curl();
};

}  // namespace salita
