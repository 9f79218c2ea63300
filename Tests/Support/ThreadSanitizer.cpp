#ifdef __SANITIZE_THREAD__

// SDL shares one record of each pixel format among the threads that read pictures, and guards it with a spin lock that
// the sanitizer cannot see. The software GL driver and the X library, which only the real window uses, are built
// without the sanitizer: it sees their threads share memory and take their locks in either order, and cannot see what
// orders them.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT: the sanitizer fixes this name
    return "called_from_lib:libSDL2-2.0.so\n"
           "deadlock:libGLX.so.0\n"
           "deadlock:libGLX_mesa.so.0\n"
           "deadlock:libX11.so.6\n"
           "mutex:libX11.so.6\n"
           "race:swrast_dri.so\n";
}

#endif
