# Fuzz targets for what comes from outside: fuzz/<name>.cpp becomes the program fuzz-<name>. Only a build whose
# sanitizers include libFuzzer's coverage (the fuzz preset) has them.

# The lowest layer that each target needs, so that those beneath the game build first; the others take the whole game
# and the server.
set(HALBERD_FUZZ_LAYERS json=base bundles=engine navigation=ai server=server)

if(HALBERD_SANITIZERS MATCHES "fuzzer")
    add_custom_target(fuzzers)
    file(GLOB sources CONFIGURE_DEPENDS fuzz/*.cpp)
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WLE)
        add_executable(fuzz-${name} EXCLUDE_FROM_ALL ${source})
        target_include_directories(fuzz-${name} PRIVATE fuzz)
        set(layer game server)
        foreach(entry ${HALBERD_FUZZ_LAYERS})
            if(entry MATCHES "^${name}=(.+)$")
                set(layer ${CMAKE_MATCH_1})
            endif()
        endforeach()
        halberd_link_layers(fuzz-${name} ${layer})
        halberd_link_optimised_first(fuzz-${name})
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
        halberd_compile(fuzz-${name})
        add_dependencies(fuzzers fuzz-${name})
    endforeach()
endif()
