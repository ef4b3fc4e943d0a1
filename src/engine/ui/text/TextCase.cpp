#include "engine/ui/text/TextCase.h"

#include "base/text/Unicode.h"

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
    size_t start = 0;
    while (start < text.size()) {
        const size_t open = text.find('<', start);
        const size_t close = open == std::string_view::npos ? open : text.find('>', open);
        if (close == std::string_view::npos) {
            cased += Unicode::ToUpper(text.substr(start));
            break;
        }
        cased += Unicode::ToUpper(text.substr(start, open - start));
        cased += text.substr(open, close + 1 - open);
        start = close + 1;
    }
    return cased;
}

} // namespace Engine
