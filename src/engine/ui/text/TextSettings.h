#pragma once

#include "base/object/Ref.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/text/FontStyle.h"
#include "engine/ui/text/TextCase.h"

namespace Engine {

class Font;

enum class HorizontalWrapMode
{
    WRAP,
    OVERFLOW
};
ENUM_NAMES(HorizontalWrapMode, WRAP, OVERFLOW)

/// Truncate drops the lines that do not fit, but never the first.
enum class VerticalWrapMode
{
    TRUNCATE,
    OVERFLOW
};
ENUM_NAMES(VerticalWrapMode, TRUNCATE, OVERFLOW)

/// How a text is set. Lengths are in canvas units.
struct TextSettings
{
    /// None for the default font.
    Ref<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::NORMAL;
    /// A left alignment is the start of each paragraph: the right for one whose first strong character reads right to
    /// left (TextLayout), but never for a name (`breaksAtBlanksOnly`).
    Alignment alignment = Alignment::UPPER_LEFT;
    /// A factor on the font's own line height.
    float lineSpacing = 1;
    /// Extra room between characters, as a fraction of the font size.
    float letterSpacing = 0;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::WRAP;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::TRUNCATE;
    bool richText = true;
    /// Shrinks the text from `fontSize` down to `minFontSize` until it fits without splitting a word.
    bool bestFit = false;
    int minFontSize = 10;
    /// Running text, as a chat message: a word longer than its whole line breaks where the line ends, a Korean one
    /// between two of its syllables as Korean is set and a German compound between two of its letters as a chat does,
    /// and is not taken for a broken word; best fit so leaves it at its size. A name or a label keeps to its words in
    /// every script.
    bool runningText = false;
    /// A name, of a player or a guild: its lines break only at a blank, so that a Chinese or a Japanese name, which
    /// Unicode's rules let break between any two of its characters, is one word as a Korean or a Latin one is. Best fit
    /// shrinks it whole, and one still too long at the smallest size is split as a broken word. It stands apart, as in
    /// a first-strong isolate of a left-to-right paragraph, so that a left alignment puts one that reads right to left
    /// where it puts the others, at the start of the box. Running text never sets it.
    bool breaksAtBlanksOnly = false;
    /// A Korean word or a word of Japanese kana longer than its line breaks between two of its syllables, as Korean and
    /// Japanese are set, and is not taken for a broken word: a name in a box of two lines so takes a second line where
    /// that reads larger than one, as in a list whose names share one size, rather than shrinking, and every name with
    /// it. A Chinese word, or a Japanese one with a Chinese character at the break, still breaks at a blank only.
    bool breaksBetweenSyllables = false;
    TextCase textCase = TextCase::AS_WRITTEN;

    bool operator==(const TextSettings&) const = default;
};

} // namespace Engine
