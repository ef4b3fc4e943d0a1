# Gives the base library the variation sequences that Unicode standardises, from the lists of Debian's unicode-data:
# the standardised variants, and the text and emoji presentations of the emoji. ICU holds neither list. The table is
# written at configure time, and again only when it changes.

set(unicodeData /usr/share/unicode)
set(lists ${unicodeData}/StandardizedVariants.txt ${unicodeData}/emoji/emoji-variation-sequences.txt)
set(entries "")
foreach(list ${lists})
    if(NOT EXISTS ${list})
        message(FATAL_ERROR "${list} is missing: install the package unicode-data")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    file(STRINGS ${list} lines REGEX "^[0-9A-F]+ [0-9A-F]+ *;")
    foreach(line ${lines})
        string(REGEX MATCH "^([0-9A-F]+) ([0-9A-F]+)" sequence "${line}")
        list(APPEND entries "    {0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},")
    endforeach()
endforeach()
list(JOIN entries "\n" table)

set(generated ${CMAKE_BINARY_DIR}/generated/VariationSequences.cpp)
file(CONFIGURE OUTPUT ${generated} @ONLY CONTENT [[
#include "base/text/VariationSequences.h"

namespace Base::Unicode {
namespace {

constexpr VariationSequence SEQUENCES[] = {
@table@
};

} // namespace

std::span<const VariationSequence> StandardisedVariationSequences()
{
    return SEQUENCES;
}

} // namespace Base::Unicode
]])
target_sources(base PRIVATE ${generated})
