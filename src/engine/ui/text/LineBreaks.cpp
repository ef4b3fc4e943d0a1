/*
 * Answers questions about breaking text into lines, from character ranges and the Unicode tables.
 * FindLineStarts takes the general Unicode breaks and withdraws those between two Hangul
 * characters, so that Korean words stay whole; IsBetweenSyllables tells where such a place, or one
 * between kana, lies.
 */
#include "engine/ui/text/LineBreaks.h"

#include "base/text/Unicode.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;
constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;

bool IsHangul(char32_t character)
{
    const bool isJamo = (character >= 0x1100 && character <= 0x11FF) || (character >= 0x3130 && character <= 0x318F);
    const bool isSyllable = character >= 0xAC00 && character <= 0xD7AF;
    return isJamo || isSyllable;
}

/// Hiragana, katakana and their half-width forms, with their marks.
bool IsKana(char32_t character)
{
    const bool isFullWidth =
        (character >= 0x3041 && character <= 0x30FF) || (character >= 0x31F0 && character <= 0x31FF);
    const bool isHalfWidth = character >= 0xFF66 && character <= 0xFF9F;
    return isFullWidth || isHalfWidth;
}

} // namespace

bool IsBlank(char32_t character)
{
    // The comparison takes in the control characters below the space too, such as tabs and line
    // feeds.
    return character <= U' ' || character == ZERO_WIDTH_SPACE || character == IDEOGRAPHIC_SPACE;
}

std::vector<bool> FindLineStarts(std::u32string_view text)
{
    std::vector<bool> starts = Unicode::FindLineStarts(text);
    // Starts at 1 because each character is compared with the one before; an empty text skips the
    // loop.
    for (std::size_t index = 1; index < text.size(); ++index) {
        if (IsHangul(text[index - 1]) && IsHangul(text[index])) {
            starts[index] = false;
        }
    }
    return starts;
}

bool IsBetweenSyllables(char32_t before, char32_t after)
{
    const bool isBetweenKana = IsKana(before) && IsKana(after) && !Unicode::IsNonStarter(after);
    return (IsHangul(before) && IsHangul(after)) || isBetweenKana;
}

bool IsLoneCharacter(std::u32string_view line)
{
    if (line.empty() || !Unicode::IsIdeographic(line.front())) {
        return false;
    }
    // An ideograph with nothing after it also counts, as all_of holds for an empty rest.
    return std::ranges::all_of(
        line.substr(1), [](char32_t character) { return IsBlank(character) || Unicode::IsNonStarter(character); });
}

} // namespace Engine
