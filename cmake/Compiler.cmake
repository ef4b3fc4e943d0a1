# Compiler flags, ccache and the precompiled headers, arranged so that every working tree shares one cache.

set(HALBERD_OPTIMISE "marked" CACHE STRING "Which targets are optimised: all, none, or those marked OPTIMISED")
set(HALBERD_SANITIZERS "" CACHE STRING "The value of -fsanitize, if any")
option(HALBERD_LTO "Optimise across files as the programs link (ThinLTO): faster code, slower links" OFF)

set(HALBERD_FLAGS
    -std=c++20 -g1 -fPIE -pthread -ffp-contract=off -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    # Clang 19 warns inside libstdc++ 12's std::stable_sort.
    -Wno-deprecated-declarations)
# No build id: it is a hash of the whole program, which every link would compute and nothing here reads.
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed LINKER:--build-id=none)
# The loader looks each symbol up through the libraries in the order that the program names them, then through those
# that they name. Nearly every library calls the C and C++ runtimes, so a program names those first, in the order that
# the compiler gives them at the end of the line, so that a symbol that two of them define binds as it did.
add_link_options(-lstdc++ -lm -lgcc_s -lc)
# Some libraries bind thousands of their own symbols as they load, and each of those look-ups goes through every
# library named before them: the graphics dispatch library, Unicode's, Bullet's and the crypto library come next, in
# the order that they came in before, so that a symbol that two of them define binds as it did. A program that needs
# none of them does not keep them (--as-needed).
add_link_options(-lepoxy -licui18n -licuuc -lBulletDynamics -lBulletCollision -lcrypto)

if(HALBERD_SANITIZERS)
    list(APPEND HALBERD_FLAGS -fsanitize=${HALBERD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${HALBERD_SANITIZERS})
endif()

add_compile_options(${HALBERD_FLAGS} -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)

# Thin archives only list their objects, so an edit does not copy a whole layer. Nor do they index the objects'
# symbols, which mold reads from the objects themselves: writing the index read every object of the layer again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcTS <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qTS <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(cacheHome $ENV{XDG_CACHE_HOME})
elseif(NOT "$ENV{HOME}" STREQUAL "")
    set(cacheHome $ENV{HOME}/.cache)
else()
    set(cacheHome ${CMAKE_BINARY_DIR})
endif()
set(HALBERD_PCH_CACHE ${cacheHome}/halberd/pch CACHE PATH "Where the precompiled headers are kept")

# Every object is bitcode: with only some of the libraries as bitcode, mold 1.10 left symbols of theirs undefined. So
# every program links through the optimiser, and as ccache cannot keep a link, the link keeps what it makes of each
# file in a cache of its own, shared by every tree.
if(HALBERD_LTO)
    # Here the archives index the bitcode's symbols, which only the compiler's own version of the archiver can read.
    string(REGEX MATCH "^[0-9]+" major ${CMAKE_CXX_COMPILER_VERSION})
    find_program(HALBERD_ARCHIVER llvm-ar-${major} REQUIRED)
    set(CMAKE_AR ${HALBERD_ARCHIVER})
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
    add_compile_options(-flto=thin)
    add_link_options(-flto=thin
        LINKER:-plugin-opt=cache-dir=${cacheHome}/halberd/thinlto LINKER:-plugin-opt=cache-policy=cache_size_bytes=6g)
endif()

# Precompiles `text` unless the cache has it, and returns the file. CMake's own precompiled headers hold the path of
# the tree, which would make every other tree miss ccache; these are named after what went into them.
function(halberd_precompile result text level)
    set(versions ${CMAKE_CXX_COMPILER_VERSION})
    foreach(library ${CMAKE_CXX_COMPILER} /usr/include/stdio.h /usr/include/linux/version.h /usr/include/c++/12/vector
                    /usr/include/fmt/core.h /usr/include/glm/glm.hpp /usr/include/gtest/gtest.h)
        file(TIMESTAMP ${library} installed UTC)
        list(APPEND versions ${installed})
    endforeach()
    string(SHA1 key "${text};${HALBERD_FLAGS};${level};${versions}")

    set(header ${HALBERD_PCH_CACHE}/${key}/Libraries.h)
    file(LOCK ${header}.lock GUARD FUNCTION)
    if(NOT EXISTS ${header}.pch.sum OR NOT EXISTS ${header}.pch)
        message(STATUS "Precompiling library headers (${level})")
        file(WRITE ${header} "${text}")
        execute_process(
            COMMAND ${CMAKE_CXX_COMPILER} ${HALBERD_FLAGS} ${level} -fpch-instantiate-templates
                    -Xclang -fno-pch-timestamp -x c++-header ${header} -o ${header}.pch
            WORKING_DIRECTORY ${HALBERD_PCH_CACHE}
            COMMAND_ERROR_IS_FATAL ANY)
        file(WRITE ${header}.pch.sum ${key})
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header}.pch.sum)
    set(${result} ${header}.pch PARENT_SCOPE)
endfunction()

# Gives `target` its optimisation level and precompiled header.
function(halberd_compile target)
    cmake_parse_arguments(ARG "OPTIMISED;TESTS" "" "" ${ARGN})
    set(level -O0)
    if(HALBERD_OPTIMISE STREQUAL "all" OR (HALBERD_OPTIMISE STREQUAL "marked" AND ARG_OPTIMISED))
        set(level -O2)
    endif()

    file(READ ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h text)
    if(ARG_TESTS)
        string(APPEND text "#include <gmock/gmock.h>\n#include <gtest/gtest.h>\n")
    endif()
    halberd_precompile(pch "${text}" ${level})
    target_compile_options(${target} PRIVATE ${level} "SHELL:-include-pch \"${pch}\"" "SHELL:-Xclang -fno-pch-timestamp")
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/Precompiled.h)
