#pragma once

#include "engine/ui/text/Font.h"

namespace Halberd::StringFormatHelper {

/// Cuts a line that is too wide for its box, and ends it with "...". The width is in the units of the font size.
/// The last character is never measured, since the dots would take more room than it does. A cluster is kept whole
/// or left out whole.
std::string CutAtTextBoxSize(std::string_view text, float boxWidth, Font& font, float fontSize, FontStyle style);

} // namespace Halberd::StringFormatHelper
