#pragma once

namespace Halberd::UIHelper {

// The screen size for which the screens and their effects are designed.
inline constexpr int SCREEN_WIDTH_REF = 1136;
inline constexpr int SCREEN_HEIGHT_REF = 640;

} // namespace Halberd::UIHelper
