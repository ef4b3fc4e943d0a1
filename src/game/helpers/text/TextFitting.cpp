#include "game/helpers/text/TextFitting.h"

#include "base/containers/Lists.h"
#include "base/text/Utf8.h"

namespace Halberd::StringFormatHelper {

std::string CutAtTextBoxSize(std::string_view text, float boxWidth, Font& font, float fontSize, FontStyle style)
{
    const std::u32string characters = Utf8::Decode(text);
    float width = 0;
    for (int index = 0; index < Count(characters) - 1; ++index) {
        width += font.Advance(characters[index], fontSize, style);
        if (width >= boxWidth) {
            // The last character that fits makes room for the dots.
            return Utf8::Substring(text, 0, index - 1) + "...";
        }
    }
    return std::string(text);
}

} // namespace Halberd::StringFormatHelper
