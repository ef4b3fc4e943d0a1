/*
 * Raises text to upper case for display or copies it as written. Rich text is walked tag by tag,
 * with tags copied unchanged and only the runs outside keep-case tags raised.
 */
#include "engine/ui/text/TextCase.h"

#include "base/text/Unicode.h"
#include "engine/ui/text/RichText.h"

namespace Engine {

std::string Cased(std::string_view text, TextCase textCase, bool richText)
{
    if (textCase == TextCase::AS_WRITTEN) {
        return std::string(text);
    }
    if (!richText) {
        return Unicode::ToUpper(text);
    }
    std::string cased;
    cased.reserve(text.size());
    int keepCaseDepth = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t open = text.find('<', start);
        const size_t close = open == std::string_view::npos ? open : text.find('>', open);
        // With no further '<', or one that no '>' follows, the run is all the rest, so "2 < 3" is
        // raised as plain text and ends the loop.
        const std::string_view run = text.substr(start, close == std::string_view::npos ? close : open - start);
        cased += keepCaseDepth > 0 ? std::string(run) : Unicode::ToUpper(run);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view tag = text.substr(open, close + 1 - open);
        // Counted rather than flagged, so nested tags work: after two opening tags and one closing
        // tag the depth is 1 and letters still keep their case.
        if (Unicode::EqualsIgnoreCase(tag, RichText::KEEP_CASE_OPEN)) {
            ++keepCaseDepth;
        } else if (Unicode::EqualsIgnoreCase(tag, RichText::KEEP_CASE_CLOSE) && keepCaseDepth > 0) {
            --keepCaseDepth;
        }
        cased += tag;
        start = close + 1;
    }
    return cased;
}

} // namespace Engine
