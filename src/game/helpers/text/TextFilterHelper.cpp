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

bool IsPartOfALetter(std::u32string_view characters, std::size_t index)
{
    if (index == 0 || Unicode::IsWhiteSpace(characters[index - 1])) {
        return false;
    }
    const char32_t character = characters[index];
    if (Unicode::IsJoiner(character)) {
        return Unicode::IsJoinerInItsPlace(characters, index) || Unicode::IsJoinerAwaitingItsPlace(characters, index);
    }
    // The variation selectors are marks too, which pick an emoji's or a symbol's form.
    return Unicode::IsCombiningMark(character) && !Unicode::IsHiddenInName(character);
}

std::string FinishedName(std::string_view text)
{
    // The entry holds no other joiner out of its place.
    const std::u32string characters = Utf8::Decode(text);
    std::u32string finished;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (!Unicode::IsJoiner(characters[index]) || Unicode::IsJoinerInItsPlace(characters, index)) {
            finished += characters[index];
        }
    }
    return Utf8::Encode(finished);
}

std::string FilterTextFromIllegalSymbols(std::string_view text)
{
    // Every character before the one judged is valid, since the first that is not is the one removed; a mark is
    // judged with the letter before it.
    const std::u32string characters = Utf8::Decode(text);
    char32_t previous = 0;
    std::size_t offset = 0;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const std::size_t start = offset;
        const char32_t current = Utf8::Next(text, offset);
        const bool isValid = IsCharacterValid(current) || IsPartOfALetter(characters, index);
        if (!isValid || IsDoubleSpaceInput(current, previous)) {
            return std::string(text).erase(start, offset - start);
        }
        previous = current;
    }
    return std::string(text);
}

} // namespace Halberd::TextFilterHelper
