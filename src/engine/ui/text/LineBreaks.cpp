#include "engine/ui/text/LineBreaks.h"

#include <string_view>

namespace Engine {
namespace {

constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;
constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;

constexpr std::u32string_view NEVER_FIRST =
    U")]}%,.!?:;…’”、。，．：；！？）］｝」』】〕〉》・ー々〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NEVER_LAST = U"([{‘“（［｛「『【〔〈《";

bool IsWrittenWithoutSpaces(char32_t character)
{
    const bool isKanaOrPunctuation = character >= 0x3000 && character <= 0x30FF;
    const bool isHan = (character >= 0x3400 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF);
    const bool isFullWidth = character >= 0xFF00 && character <= 0xFF9F;
    return isKanaOrPunctuation || isHan || isFullWidth;
}

bool IsDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

} // namespace

bool IsBlank(char32_t character)
{
    return character <= U' ' || character == ZERO_WIDTH_SPACE || character == IDEOGRAPHIC_SPACE;
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    if (IsBlank(after)) {
        return false;
    }
    if (IsBlank(before) || (before == U'-' && !IsDigit(after))) {
        return true;
    }
    if (!IsWrittenWithoutSpaces(before) && !IsWrittenWithoutSpaces(after)) {
        return false;
    }
    return NEVER_LAST.find(before) == NEVER_LAST.npos && NEVER_FIRST.find(after) == NEVER_FIRST.npos;
}

} // namespace Engine
