# Libraries and programs. Sources are found by folder, so adding a file edits nothing here.

find_package(PkgConfig REQUIRED)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

function(halberd_find_package package)
    if(NOT TARGET PkgConfig::${package})
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
endfunction()

function(halberd_link_packages target)
    foreach(package ${ARGN})
        halberd_find_package(${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# Packages whose headers the target reads, and whose libraries it opens itself when it first needs them.
function(halberd_include_packages target)
    foreach(package ${ARGN})
        halberd_find_package(${package})
        target_include_directories(${target} PRIVATE
            $<TARGET_PROPERTY:PkgConfig::${package},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:PkgConfig::${package},INTERFACE_COMPILE_OPTIONS>)
    endforeach()
endfunction()

function(halberd_link_layers target)
    foreach(layer ${ARGN})
        string(REPLACE "/" "-" layer ${layer})
        target_link_libraries(${target} PUBLIC ${layer})
    endforeach()
endfunction()

# Libraries linked into the programs from the distribution's static archives, so that the loader neither maps them nor
# looks their symbols up as a program starts. Only for libraries that no shared library linked with the program needs
# as well, which would bring a second copy into every run. A library opened later may bring its own copy, which then
# keeps to its own files: the web view's engine opens SQLite's shared library for its own databases.
function(halberd_link_archives target)
    foreach(library ${ARGN})
        find_library(HALBERD_ARCHIVE_${library} lib${library}.a REQUIRED)
        target_link_libraries(${target} PRIVATE ${HALBERD_ARCHIVE_${library}})
    endforeach()
endfunction()

# A static library that may have no sources yet.
function(halberd_library target)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
    if(ARGN)
        add_library(${target} STATIC ${ARGN})
    else()
        add_library(${target} STATIC ${CMAKE_BINARY_DIR}/Empty.cpp)
    endif()
endfunction()

# The library of src/<folder>, less its main.cpp and the sub-folders named by EXCEPT. USES names the layers below it,
# PACKAGES its pkg-config packages, OPENED those whose libraries it opens at run time, ARCHIVES the libraries linked in
# from their static archives, and LIBRARIES those that have no pkg-config package.
function(halberd_layer folder)
    cmake_parse_arguments(ARG "OPTIMISED" "" "USES;EXCEPT;PACKAGES;OPENED;ARCHIVES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} src/${folder}/*.cpp)
    list(REMOVE_ITEM sources src/${folder}/main.cpp)
    foreach(excepted ${ARG_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "^src/${folder}/${excepted}/")
    endforeach()

    string(REPLACE "/" "-" target ${folder})
    halberd_library(${target} ${sources})
    target_include_directories(${target} PUBLIC src)
    halberd_link_archives(${target} ${ARG_ARCHIVES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
    halberd_link_layers(${target} ${ARG_USES})
    halberd_link_packages(${target} ${ARG_PACKAGES})
    halberd_include_packages(${target} ${ARG_OPENED})
    if(ARG_OPTIMISED)
        halberd_compile(${target} OPTIMISED)
        set_target_properties(${target} PROPERTIES HALBERD_OPTIMISED ON)
    else()
        halberd_compile(${target})
    endif()
endfunction()

# The game's ranks, as src/game/ranks.txt lists them: one library a rank, each built on the rank below, of whole folders
# of src/game/. The top rank's library is `game`, so that whatever uses the game as a whole names one target.
function(halberd_game_ranks)
    cmake_parse_arguments(ARG "" "" "USES;PACKAGES" ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/game/ranks.txt)
    file(STRINGS ${CMAKE_SOURCE_DIR}/src/game/ranks.txt lines REGEX "^[0-9]")
    set(libraries "")
    foreach(line ${lines})
        string(REGEX MATCHALL "[^ \t]+" words "${line}")
        list(GET words 1 library)
        list(GET words 2 folder)
        # A folder inside another would be built into the libraries of both.
        if(folder MATCHES "/")
            message(FATAL_ERROR "src/game/ranks.txt: ${folder} lies inside another folder; a rank takes whole folders "
                "of src/game/")
        endif()
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} src/game/${folder}/*.cpp)
        list(APPEND sourcesOf/${library} ${found})
        list(APPEND libraries ${library})
    endforeach()
    list(REMOVE_DUPLICATES libraries)

    set(below ${ARG_USES})
    foreach(library ${libraries})
        halberd_library(${library} ${sourcesOf/${library}})
        target_include_directories(${library} PUBLIC src)
        halberd_link_layers(${library} ${below})
        halberd_link_packages(${library} ${ARG_PACKAGES})
        halberd_compile(${library})
        set(below ${library})
    endforeach()
endfunction()

# LOADED names packages that the layers open when they first need them, and that the program needs at once in every
# run. The loader maps those before `main`: opening them later costs more, and holds the loader's lock, which every
# thread that the program makes meanwhile waits for.
function(halberd_program target source)
    cmake_parse_arguments(ARG "" "" "USES;LOADED" ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${source})
    if(found)
        add_executable(${target} ${source})
        halberd_link_layers(${target} ${ARG_USES})
        halberd_compile(${target})
        halberd_link_optimised_first(${target})
        halberd_load_at_start(${target} ${ARG_LOADED})
    endif()
endfunction()

# The program names no symbol of these libraries, so the link keeps them only with --no-as-needed.
function(halberd_load_at_start program)
    set(libraries "")
    foreach(package ${ARGN})
        halberd_find_package(${package})
        list(APPEND libraries "$<JOIN:$<TARGET_PROPERTY:PkgConfig::${package},INTERFACE_LINK_LIBRARIES>, >")
    endforeach()
    if(libraries)
        list(JOIN libraries " " libraries)
        target_link_options(${program} PRIVATE "SHELL:-Wl,--push-state,--no-as-needed ${libraries} -Wl,--pop-state")
    endif()
endfunction()

# A template function that the optimised layers do not inline, such as a sort or a vector's growth, is also compiled by
# every unoptimised file that uses it, and a program keeps one copy of it: the one from the first archive that the
# link names. So that the optimised layers run their own copies, and not those of the game, a program of the everyday
# build names the optimised layers that it links before the others. Only the order changes: every copy of such a
# function does the same.
function(halberd_link_optimised_first program)
    if(NOT HALBERD_OPTIMISE STREQUAL "marked")
        return()
    endif()
    set(pending ${program})
    set(seen "")
    set(optimised "")
    while(pending)
        list(POP_FRONT pending target)
        get_target_property(libraries ${target} LINK_LIBRARIES)
        foreach(library ${libraries})
            if(TARGET ${library} AND NOT library IN_LIST seen)
                list(APPEND seen ${library})
                list(APPEND pending ${library})
                get_target_property(isOptimised ${library} HALBERD_OPTIMISED)
                if(isOptimised)
                    list(APPEND optimised "$<TARGET_FILE:${library}>")
                endif()
            endif()
        endforeach()
    endwhile()
    target_link_options(${program} BEFORE PRIVATE ${optimised})
endfunction()
