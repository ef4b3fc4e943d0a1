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

file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/scripts/*.play)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WLE)
    add_test(NAME scripts:${name} COMMAND halberd --headless --script ${script} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(scripts:${name} PROPERTIES TIMEOUT 900)
endforeach()

# The plays of tests/scripts/windowed/ play the game in its window, on the real clock, as a player at a desktop does,
# on a virtual display of their own, whose number no other display started at the same time can take.
file(GLOB windowed_scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/scripts/windowed/*.play)
foreach(script ${windowed_scripts})
    get_filename_component(name ${script} NAME_WLE)
    add_test(NAME scripts:${name}
             COMMAND tools/virtual-display -screen 0 1920x1200x24 -- $<TARGET_FILE:halberd> --script ${script}
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(scripts:${name} PROPERTIES TIMEOUT 600)
endforeach()

# The plays of tests/scripts/without-renderer/ play headless where the graphics library finds no driver, so that the
# device cannot open and the game must run on without one. They take no pictures, which need a device.
file(GLOB unrendered_scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/scripts/without-renderer/*.play)
foreach(script ${unrendered_scripts})
    get_filename_component(name ${script} NAME_WLE)
    add_test(NAME scripts:${name} COMMAND halberd --headless --script ${script} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(scripts:${name} PROPERTIES TIMEOUT 900 ENVIRONMENT __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent)
endforeach()
