#ifdef __SANITIZE_THREAD__

// SDL shares one record of each pixel format among the threads that read pictures, and guards it with a spin lock that
// the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT: the sanitizer fixes this name
    return "called_from_lib:libSDL2-2.0.so\n";
}

#endif
