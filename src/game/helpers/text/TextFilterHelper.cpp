#include "game/helpers/text/TextFilterHelper.h"

#include "base/Namespaces.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"

namespace Halberd::TextFilterHelper {

bool IsCharacterValid(char32_t character)
{
    // White space by its class, yet a control, which the server refuses in every text.
    constexpr char32_t NEXT_LINE = 0x85;
    const bool isShown =
        Unicode::IsLetterOrDigit(character) || (Unicode::IsWhiteSpace(character) && character != NEXT_LINE);
    // The server refuses in names the letters that show as nothing (the Hangul fillers) and the line separators.
    return isShown && !Unicode::IsHiddenInName(character);
}

bool IsDoubleSpaceInput(char32_t current, char32_t previous)
{
    return Unicode::IsWhiteSpace(current) && Unicode::IsWhiteSpace(previous);
}

std::string FilterTextFromIllegalSymbols(std::string_view text)
{
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t current = Utf8::Next(text, offset);
        if (!IsCharacterValid(current) || IsDoubleSpaceInput(current, previous)) {
            return std::string(text).erase(start, offset - start);
        }
        previous = current;
    }
    return std::string(text);
}

} // namespace Halberd::TextFilterHelper
