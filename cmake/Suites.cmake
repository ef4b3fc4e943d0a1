# Test and benchmark programs, found by folder: tests/engine/ui becomes tests-engine-ui, bench/base becomes bench-base.

enable_testing()
add_custom_target(tests)
add_custom_target(benchmarks)

# One program of the sources in <root>/<folder>.
#
# What a test program reads or runs is built beside it, by <program>-needs, and not before it: the content waits for
# the link of the whole game (see Content.cmake), and a test program that waited for that too would link only after it.
function(halberd_suite root folder support packages needs)
    string(REPLACE "/" "-" target ${root}/${folder})
    add_executable(${target} EXCLUDE_FROM_ALL ${ARGN})
    target_link_libraries(${target} PRIVATE ${support})
    halberd_link_packages(${target} ${packages})
    halberd_link_optimised_first(${target})
    if(root STREQUAL "bench")
        if(needs)
            add_dependencies(${target} ${needs})
        endif()
        target_link_libraries(${target} PRIVATE benchmark_main benchmark)
        halberd_compile(${target} OPTIMISED)
        add_dependencies(benchmarks ${target})
    else()
        add_custom_target(${target}-needs)
        if(needs)
            add_dependencies(${target}-needs ${needs})
        endif()
        target_link_libraries(${target} PRIVATE gmock_main)
        # A test program starts once for every pair of suites. Linked at a fixed address, it leaves the loader none of
        # its own addresses to relocate as it starts (145,000 for the battle's tests), nor the pages that they are
        # written to.
        target_link_options(${target} PRIVATE -no-pie)
        halberd_compile(${target} TESTS)
        add_dependencies(tests ${target} ${target}-needs)
        halberd_suite_tests(${target} ${folder})
    endif()
endfunction()

# Has ctest ask the program for its suites as it starts, and run each pair of them in a process (SuiteTests.cmake).
function(halberd_suite_tests target folder)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}-suites-include.cmake)
    file(GENERATE OUTPUT ${include} CONTENT
        "set(program [==[$<TARGET_FILE:${target}>]==])
set(prefix [==[${folder}:]==])
set(list [==[${CMAKE_CURRENT_BINARY_DIR}/${target}-suites.cmake]==])
set(workingFolder [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/SuiteTests.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# The support library (tests/support/<layer>), tests and benchmarks of a layer. With SPLIT, each sub-folder gets
# programs of its own. SUPPORT names the layer whose support library this one builds on, and NEEDS the targets
# that the programs run or read. BENCH_USES gives the benchmarks the layers that they link in place of the support
# library and what it needs, for a layer whose support takes far more to build than what its benchmarks measure.
function(halberd_suites layer)
    cmake_parse_arguments(ARG "SPLIT" "SUPPORT" "USES;NEEDS;PACKAGES;BENCH_USES" ${ARGN})
    set(support support-${layer})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/support/${layer}/*.cpp)
    if(ARG_SUPPORT)
        set(below support-${ARG_SUPPORT})
    else()
        file(GLOB shared CONFIGURE_DEPENDS tests/support/*.cpp)
        set(below gmock gtest)
    endif()
    halberd_library(${support} ${sources} ${shared})
    set_target_properties(${support} PROPERTIES EXCLUDE_FROM_ALL ON)
    target_include_directories(${support} PUBLIC tests)
    target_link_libraries(${support} PUBLIC ${below})
    halberd_link_layers(${support} ${ARG_USES})
    halberd_link_packages(${support} ${ARG_PACKAGES})
    halberd_compile(${support} TESTS)

    foreach(root tests bench)
        set(linked ${support})
        set(needs "${ARG_NEEDS}")
        if(root STREQUAL "bench" AND ARG_BENCH_USES)
            string(REPLACE "/" "-" linked "${ARG_BENCH_USES}")
            set(needs "")
        endif()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${root}/${layer}/*.cpp)
        set(folders "")
        foreach(source ${sources})
            set(folder ${layer})
            if(ARG_SPLIT AND source MATCHES "^${root}/(${layer}/[^/]+)/")
                set(folder ${CMAKE_MATCH_1})
            endif()
            list(APPEND folders ${folder})
            list(APPEND sourcesOf/${root}/${folder} ${source})
        endforeach()
        list(REMOVE_DUPLICATES folders)
        foreach(folder ${folders})
            halberd_suite(${root} ${folder} "${linked}" "${ARG_PACKAGES}" "${needs}" ${sourcesOf/${root}/${folder}})
        endforeach()
    endforeach()
endfunction()
