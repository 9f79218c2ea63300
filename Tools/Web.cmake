# The web build: emscripten finds the libraries that Tools/build-web-libraries built, and every object is threaded.

set(SALITA_WEB_LIBRARIES "" CACHE PATH "The web build's libraries, as Tools/build-web-libraries prints them")
# Building them takes minutes and fetches Debian's sources, which a configure step should not do behind one's back.
if(NOT EXISTS ${SALITA_WEB_LIBRARIES}/complete)
    message(FATAL_ERROR "The web libraries are missing (SALITA_WEB_LIBRARIES is '${SALITA_WEB_LIBRARIES}'): "
        "run Tools/web-build, which builds them and then the web game")
endif()
message(STATUS "Web libraries: ${SALITA_WEB_LIBRARIES}")
list(APPEND CMAKE_FIND_ROOT_PATH ${SALITA_WEB_LIBRARIES})
list(APPEND CMAKE_PREFIX_PATH ${SALITA_WEB_LIBRARIES})

# pkg-config reads only the libraries' own folder, and names what a static library needs in turn.
set(ENV{PKG_CONFIG_LIBDIR} ${SALITA_WEB_LIBRARIES}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)

# Node from outside Debian does not look in Debian's module folder, where emcc's optimiser finds acorn; Node 18 runs
# what emcc builds only with its own fetch off.
set(SALITA_NODE_ENVIRONMENT NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env ${SALITA_NODE_ENVIRONMENT})

# libc++ 13 has its coroutine types only under std::experimental, where clang 14 finds them and warns at each
# coroutine that its next version will look only under std (Core/Compat.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_compile_options(-pthread)
add_link_options(-pthread)
# The game catches what it throws (a damaged file, a school that cannot be reached); emcc leaves catching out unless
# asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# SDL's sound calls these from JavaScript. They are read from a file since no shell quoting keeps their `$` whole.
set(SALITA_WEB_LIBRARY_FUNCTIONS ${PROJECT_BINARY_DIR}/library-functions.json)
file(WRITE ${SALITA_WEB_LIBRARY_FUNCTIONS} [=[["$autoResumeAudioContext", "$dynCall"]]=])

# Makes a program a page's script: `name.js`, `name.wasm` and `name.worker.js` in the build's `folder`.
function(salita_web_program name folder)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${folder})
    target_link_options(${name} PRIVATE
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${SALITA_WEB_LIBRARY_FUNCTIONS}
        -sENVIRONMENT=web,worker
        -sTOTAL_STACK=8MB
        -sPTHREAD_POOL_SIZE=6  # the picture readers and the school's client start without waiting for the page
        -sALLOW_MEMORY_GROWTH=1 -Wno-pthreads-mem-growth  # the assets take what a tablet has to spare
        -sINITIAL_MEMORY=128MB)
endfunction()
