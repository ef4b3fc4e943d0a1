#pragma once

#include "base/object/Ref.h"

#include <string>
#include <vector>

namespace Engine {

class Font;

/// A text as another language would show it in the same place, for the checks that look at every language while the
/// player sees one.
struct TextVariant
{
    /// Names it in a report, such as "de-DE".
    std::string label;
    /// Before the case of the text's settings, as Text::SetText takes it.
    std::string text;
    /// The font that the language shows it in; none keeps the text's own.
    Ref<Font> font;
    /// What else it may read in that language, where the shown text could have been made in several ways that the
    /// language tells apart, as two keys with one English text: it is short there only if each reading is.
    std::vector<std::string> others;

    /// The text (0) or one of the others (from 1), with the same label and font.
    TextVariant Reading(std::size_t index) const { return {label, index == 0 ? text : others.at(index - 1), font, {}}; }
};

} // namespace Engine
