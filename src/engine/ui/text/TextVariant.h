#pragma once

#include "base/object/Ref.h"

#include <string>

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
};

} // namespace Engine
