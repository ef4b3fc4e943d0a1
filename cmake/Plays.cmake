# Every tests/scripts/*.play is a test, played headless by the game itself.

# The showcase is no part of the game, so it is compiled apart. Its script asks for this folder by name.
set(showcaseSources tests/content/showcase tests/content/courtyard tests/content/briefing content/engine)
add_custom_target(showcase
    COMMAND halberd-content ${showcaseSources} --output ${CMAKE_BINARY_DIR}/showcase-content --code ${compilerCode}
            --ai-catalogue ${aiCatalogue}
    COMMAND halberd-content-check check ${showcaseSources} --output ${CMAKE_BINARY_DIR}/showcase-content
            --code ${compilerCode}
    DEPENDS ${aiCatalogue}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Compiling the showcase"
    VERBATIM)

# The widget gallery stands on the game's own content, and starts as the sandbox does.
add_custom_target(gallery
    COMMAND halberd-content tests/content/gallery content content/engine
            --output ${CMAKE_BINARY_DIR}/gallery-content --code ${compilerCode} --ai-catalogue ${aiCatalogue}
    COMMAND halberd-content-check check tests/content/gallery content content/engine
            --output ${CMAKE_BINARY_DIR}/gallery-content --code ${compilerCode}
    DEPENDS ${aiCatalogue}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Compiling the widget gallery"
    VERBATIM)

add_custom_target(plays)
add_dependencies(plays halberd content showcase gallery)
add_dependencies(tests plays)

file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/scripts/*.play)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WLE)
    add_test(NAME scripts:${name} COMMAND halberd --headless --script ${script} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(scripts:${name} PROPERTIES TIMEOUT 900)
endforeach()
