# Run by ctest as it starts: adds a test for each pair of suites of a test program, in the order that the program
# lists them, which runs their cases in one process. Each case has its own Runtime, which resets every global, so a
# case needs no process of its own; and starting one, which loads a few dozen libraries, costs about as much as a short
# suite. Suites listed side by side are seldom both long, so the longest pair still ends about when the longest suite
# would. The list is made again whenever the program is newer than it.
#
# Set by the program's include file: program, prefix (the folder and a colon), list (the file of tests to write) and
# workingFolder.

if(NOT EXISTS "${program}")
    add_test("${prefix}NOT_BUILT" "${program}")
    return()
endif()

if(NOT EXISTS "${list}" OR "${program}" IS_NEWER_THAN "${list}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${list}")
    execute_process(COMMAND "${program}" --gtest_list_tests
        WORKING_DIRECTORY "${workingFolder}"
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        RESULT_VARIABLE result
        TIMEOUT 60)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${output}${errors}")
    endif()

    # A suite passes if each case passed or was skipped; it is reported skipped only if it ends with every case
    # skipped, since a failure is listed after the skipped ones.
    set(skippedOnly "\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [0-9]+ tests?, listed below:\n(\\[  SKIPPED \\] [^\n]+\n)+$")
    set(suites "")
    string(REPLACE "\n" ";" lines "${output}")
    foreach(line IN LISTS lines)
        # A suite's line is its name and a full stop, the cases' lines below it are indented.
        if(line MATCHES "^([^ ]+)\\.( |$)")
            list(APPEND suites "${CMAKE_MATCH_1}")
        endif()
    endforeach()

    # A pair is named after both of its suites, so that a name given to ./dev test still finds it.
    set(tests "")
    list(LENGTH suites left)
    while(left GREATER 0)
        # The last suite of an odd count has a process of its own.
        list(POP_FRONT suites first second)
        set(pair ${first} ${second})
        list(LENGTH suites left)
        list(JOIN pair "+" names)
        list(TRANSFORM pair APPEND ".*")
        list(JOIN pair ":" filter)
        set(name "${prefix}${names}")
        string(APPEND tests
            "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
            "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${workingFolder}]==] TIMEOUT 300\n"
            "    SKIP_REGULAR_EXPRESSION [==[${skippedOnly}]==])\n")
    endwhile()
    file(WRITE "${list}" "${tests}")
endif()
include("${list}")
