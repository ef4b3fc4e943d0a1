# Writes the text resource "buildInfo" that the developers' overlay shows: the build number, which is the hour of the
# commit as YYMMDDHH, the revision, which counts the commits that it includes, and the commit itself with its date
# and the preset. It is written only when it changes, so that the content is compiled again for a new commit alone.
# Outside a git checkout it is left empty, and the overlay shows no build line.
#
# cmake -DSOURCE=<checkout> -DOUTPUT=<file> -DPRESET=<name> -P BuildInfo.cmake

function(git_output variable)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE output RESULT_VARIABLE failed
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(failed)
        set(output "")
    endif()
    set(${variable} "${output}" PARENT_SCOPE)
endfunction()

git_output(commit rev-parse --short=12 HEAD)
set(text "")
if(commit)
    git_output(revision rev-list --count HEAD)
    git_output(build log -1 --format=%cd --date=format:%y%m%d%H)
    git_output(date log -1 --format=%cI)
    string(CONCAT text "{\"build\": ${build}, \"revision\": ${revision}, \"commit\": \"${commit}\", "
        "\"date\": \"${date}\", \"preset\": \"${PRESET}\"}\n")
endif()

set(old "")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text OR NOT EXISTS ${OUTPUT})
    file(WRITE ${OUTPUT} "${text}")
endif()
