# Compiles the content in three steps, so that an edit of the game's rules or screens compiles no content again and
# keeps no test waiting, while every build still checks all of it:
# - halberd-ai-catalogue, which links the game up to its features, writes down what AI sources may name. The file is
#   left alone when that has not changed, and Ninja then sees that nothing after it needs to run.
# - halberd-content, which links only the game's records and client, compiles what has changed and checks what needs
#   no class of the game. The tests and the game read its output.
# - halberd-content-check then checks that output against every class of the game. Nothing waits for it but the build
#   as a whole.
# The tool itself decides what to compile again: only a change of the code named by --code compiles everything.

file(GLOB_RECURSE contentSources CONFIGURE_DEPENDS content/*)

# Changes when a source is removed, which no time stamp would show.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/content.list CONTENT "${contentSources}" @ONLY)

# The build's own information is one more root of sources, which the script rewrites only for a new commit.
set(buildInfo ${CMAKE_BINARY_DIR}/build-info/buildInfo.txt)
get_filename_component(preset ${CMAKE_BINARY_DIR} NAME)
add_custom_target(build-info
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DOUTPUT=${buildInfo} -DPRESET=${preset}
            -P ${CMAKE_SOURCE_DIR}/cmake/BuildInfo.cmake
    BYPRODUCTS ${buildInfo}
    VERBATIM)

set(compilerCode base engine content-tool content-tool-ai content-tool-game)
list(TRANSFORM compilerCode REPLACE ".+" "$<TARGET_FILE:\\0>")
set(aiCatalogue ${CMAKE_BINARY_DIR}/ai-catalogue.json)

add_custom_command(OUTPUT ${aiCatalogue}
    COMMAND halberd-ai-catalogue ${aiCatalogue}
    DEPENDS halberd-ai-catalogue
    COMMENT "Listing what AI sources may name"
    VERBATIM)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
    COMMAND halberd-content content content/engine ${CMAKE_BINARY_DIR}/build-info --output ${CMAKE_BINARY_DIR}/content
            --code ${compilerCode} --ai-catalogue ${aiCatalogue}
    COMMAND touch ${CMAKE_BINARY_DIR}/content.stamp
    DEPENDS halberd-content ${contentSources} ${CMAKE_BINARY_DIR}/content.list ${aiCatalogue} build-info ${buildInfo}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Compiling and checking content"
    VERBATIM)
add_custom_target(content ALL DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/content-check.stamp
    COMMAND halberd-content-check check content content/engine ${CMAKE_BINARY_DIR}/build-info
            --output ${CMAKE_BINARY_DIR}/content
            --code ${compilerCode}
    COMMAND touch ${CMAKE_BINARY_DIR}/content-check.stamp
    DEPENDS halberd-content-check ${CMAKE_BINARY_DIR}/content.stamp
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking content against the game's classes"
    VERBATIM)
add_custom_target(content-check ALL DEPENDS ${CMAKE_BINARY_DIR}/content-check.stamp)
