# Compiler settings and the functions that every folder's CMakeLists.txt uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/Web.cmake)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()

# Settings are given by designated initialisers that name only what differs from the defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)  # g++ 12 reports both falsely inside std::string
endif()
if(SALITA_TESTS)
    add_compile_options(-Werror)
endif()
if(SALITA_SANITIZERS)
    add_compile_options(-fsanitize=${SALITA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SALITA_SANITIZERS})
endif()

# Sets `result` to every source file in and under the given folders. A file `NameBrowser.cpp` is the browser's half of
# `Name.cpp`: the web build takes it in place of that one, and the others leave it out.
function(salita_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(chosen ${files})
    foreach(file IN LISTS files)
        if(file MATCHES "Browser\\.cpp$")
            string(REGEX REPLACE "Browser\\.cpp$" ".cpp" desktop ${file})
            if(EMSCRIPTEN)
                list(REMOVE_ITEM chosen ${desktop})
            else()
                list(REMOVE_ITEM chosen ${file})
            endif()
        endif()
    endforeach()
    set(${result} ${chosen} PARENT_SCOPE)
endfunction()

# A library of the given folders. Its headers are included relative to the calling folder, so only a target that
# links it can see them.
function(salita_library name)
    salita_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Links a JavaScript library (`--js-library`) into every program that links `target`: the browser's half of its code.
function(salita_web_script target)
    foreach(script IN LISTS ARGN)
        set(path ${CMAKE_CURRENT_SOURCE_DIR}/${script})
        target_link_options(${target} INTERFACE "SHELL:--js-library ${path}")
        set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_DEPENDS ${path})
    endforeach()
endfunction()
