# Every tests/scripts/*.play is a test, played headless by the game itself.

# Compiles a set of content folders into build/NAME-content, as the game's own content is compiled: only when one of
# its sources, the list of them or the tool has changed, so that a scripted play of unchanged content starts at once.
# The check against the game's classes waits on no play; the build as a whole runs it.
function(add_play_content name comment)
    set(folders ${ARGN})
    set(output ${CMAKE_BINARY_DIR}/${name}-content)
    list(TRANSFORM folders PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE globs)
    list(TRANSFORM globs APPEND /*)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})

    # Changes when a source is removed, which no time stamp would show.
    set(sourceList ${CMAKE_BINARY_DIR}/${name}-content.list)
    file(CONFIGURE OUTPUT ${sourceList} CONTENT "${sources}" @ONLY)

    add_custom_command(OUTPUT ${output}.stamp
        COMMAND halberd-content ${folders} --output ${output} --code ${compilerCode} --ai-catalogue ${aiCatalogue}
        COMMAND touch ${output}.stamp
        DEPENDS halberd-content ${sources} ${sourceList} ${aiCatalogue}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${name} DEPENDS ${output}.stamp)

    add_custom_command(OUTPUT ${output}-check.stamp
        COMMAND halberd-content-check check ${folders} --output ${output} --code ${compilerCode}
        COMMAND touch ${output}-check.stamp
        DEPENDS halberd-content-check ${output}.stamp
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "Checking the ${name} against the game's classes"
        VERBATIM)
    add_custom_target(${name}-check ALL DEPENDS ${output}-check.stamp)
endfunction()

# The showcase is no part of the game, so it is compiled apart. Its script asks for this folder by name.
add_play_content(showcase "Compiling the showcase"
    tests/content/showcase tests/content/courtyard tests/content/briefing content/engine)

# The widget gallery stands on the game's own content, and starts as the sandbox does.
add_play_content(gallery "Compiling the widget gallery" tests/content/gallery content content/engine)

add_custom_target(plays)
add_dependencies(plays halberd content showcase gallery)
add_dependencies(tests plays)

include(cmake/PlaySeeds.cmake)

# Whether the play, or a file that it includes, has an "expect memory" step.
function(play_weighs_memory path result)
    file(READ ${path} text)
    set(weighs FALSE)
    if(text MATCHES "(^|\n)expect memory ")
        set(weighs TRUE)
    endif()
    get_filename_component(folder ${path} DIRECTORY)
    string(REGEX MATCHALL "(^|\n)include [^\n]+" includes "${text}")
    foreach(include ${includes})
        string(REGEX REPLACE "^\n?include " "" included "${include}")
        if(NOT weighs AND EXISTS ${folder}/${included})
            play_weighs_memory(${folder}/${included} weighs)
        endif()
    endforeach()
    set(${result} ${weighs} PARENT_SCOPE)
endfunction()

# The play's test, scripts:NAME, under its own seed, and one under each seed of the "seeds" line of its own file, which
# the game reads too: "seeds 1579063244 1 to 3" adds scripts:NAME:seed-1579063244 and scripts:NAME:seed-1 to :seed-3.
# A "notched shapes" line adds scripts:NAME:notched, the play under the game's simulated notch, which takes its
# pictures at every shape at the sizes that the line names.
# COMMAND is what plays it, up to the script's path; the rest goes to set_tests_properties. The first is labelled
# "plays", those of the seeds "seeds" and the notched one "notched", so that a run of the tests ends with the time that
# each kind took.
function(add_play script)
    cmake_parse_arguments(PARSE_ARGV 1 play "" "" "COMMAND;PROPERTIES")
    get_filename_component(name ${script} NAME_WLE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${script})
    read_play_seeds(${CMAKE_SOURCE_DIR}/${script} ${script} seeds)
    read_play_notched_run(${CMAKE_SOURCE_DIR}/${script} ${script} isNotched)

    set(tests scripts:${name})
    add_test(NAME scripts:${name} COMMAND ${play_COMMAND} ${script} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    foreach(seed ${seeds})
        list(APPEND tests scripts:${name}:seed-${seed})
        add_test(NAME scripts:${name}:seed-${seed} COMMAND ${play_COMMAND} ${script} --seed ${seed}
                 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    endforeach()
    set_tests_properties(${tests} PROPERTIES ${play_PROPERTIES})
    # A play that weighs the process's memory plays alone: the heap that its server's and background threads hold at a
    # moment grows with how busy the machine is, and the comparison would follow the other tests, not the play.
    play_weighs_memory(${CMAKE_SOURCE_DIR}/${script} weighsMemory)
    if(weighsMemory)
        set_tests_properties(${tests} PROPERTIES RUN_SERIAL TRUE)
    endif()
    set_tests_properties(scripts:${name} PROPERTIES LABELS plays)
    list(REMOVE_AT tests 0)
    if(tests)
        set_tests_properties(${tests} PROPERTIES LABELS seeds)
    endif()
    if(isNotched)
        add_test(NAME scripts:${name}:notched COMMAND ${play_COMMAND} ${script} --simulate-notch
                 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
        set_tests_properties(scripts:${name}:notched PROPERTIES ${play_PROPERTIES} LABELS notched)
    endif()
endfunction()

file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/scripts/*.play)
foreach(script ${scripts})
    add_play(${script} COMMAND halberd --headless --script PROPERTIES TIMEOUT 900)
endforeach()

# The plays of tests/scripts/windowed/ play the game in its window, on the real clock, as a player at a desktop does,
# on a virtual display of their own, whose number no other display started at the same time can take.
file(GLOB windowed_scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/scripts/windowed/*.play)
foreach(script ${windowed_scripts})
    add_play(${script} COMMAND tools/virtual-display -screen 0 1920x1200x24 -- $<TARGET_FILE:halberd> --script
             PROPERTIES TIMEOUT 600)
endforeach()

# The plays of tests/scripts/without-renderer/ play headless where the graphics library finds no driver, so that the
# device cannot open and the game must run on without one. They take no pictures, which need a device.
file(GLOB unrendered_scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/scripts/without-renderer/*.play)
foreach(script ${unrendered_scripts})
    add_play(${script} COMMAND halberd --headless --script
             PROPERTIES TIMEOUT 900 ENVIRONMENT __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent)
endforeach()
