# Runs the content tool whenever it or a source has changed. The tool itself decides what to compile again: an edit of
# the game's code only has the content checked, because the game's library is not among those named as its code.

file(GLOB_RECURSE contentSources CONFIGURE_DEPENDS content/*)

# Changes when a source is removed, which no time stamp would show.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/content.list CONTENT "${contentSources}" @ONLY)

set(compilerCode base engine content-tool content-tool-ai content-tool-game)
list(TRANSFORM compilerCode REPLACE ".+" "$<TARGET_FILE:\\0>")

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
    COMMAND halberd-content content content/engine --output ${CMAKE_BINARY_DIR}/content --code ${compilerCode}
    COMMAND touch ${CMAKE_BINARY_DIR}/content.stamp
    DEPENDS halberd-content ${contentSources} ${CMAKE_BINARY_DIR}/content.list
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Compiling and checking content"
    VERBATIM)
add_custom_target(content ALL DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)
