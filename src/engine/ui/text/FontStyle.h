/*
 * Treats a style as a set of two bits, which combine with a bitwise or; a style has a bit if
 * adding it changes nothing.
 */
#pragma once

#include "base/types/Enum.h"

namespace Engine {

enum class FontStyle
{
    // The order carries the bits: BOLD, 1, with ITALIC, 2, gives BOLD_ITALIC, 3.
    NORMAL,
    BOLD,
    ITALIC,
    BOLD_ITALIC
};
ENUM_NAMES(FontStyle, NORMAL, BOLD, ITALIC, BOLD_ITALIC)

constexpr FontStyle operator|(FontStyle a, FontStyle b)
{
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool IsBold(FontStyle style)
{
    return (style | FontStyle::BOLD) == style;
}

constexpr bool IsItalic(FontStyle style)
{
    return (style | FontStyle::ITALIC) == style;
}

} // namespace Engine
