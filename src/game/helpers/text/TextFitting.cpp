#include "game/helpers/text/TextFitting.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"

#include <algorithm>

namespace Halberd::StringFormatHelper {

std::string CutAtTextBoxSize(std::string_view text, float boxWidth, Font& font, float fontSize, FontStyle style)
{
    const std::u32string characters = Utf8::Decode(text);
    float width = 0;
    for (int index = 0; index < Count(characters) - 1; ++index) {
        width += font.Advance(characters[index], fontSize, style);
        if (width >= boxWidth) {
            // The last character that fits makes room for the dots, and the cut goes back to the start of its
            // cluster, so that no letter loses its marks and no joined emoji is parted.
            const std::vector<bool> clusterStarts = Unicode::FindClusterStarts(characters);
            int kept = std::max(index - 1, 0);
            while (kept > 0 && !clusterStarts[kept]) {
                --kept;
            }
            return Utf8::Substring(text, 0, kept) + "...";
        }
    }
    return std::string(text);
}

} // namespace Halberd::StringFormatHelper
