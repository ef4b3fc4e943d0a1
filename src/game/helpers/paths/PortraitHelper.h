#pragma once

namespace Halberd::PortraitHelper {

// Which of a portrait's sub-sprites shows each size.
inline constexpr int LARGE_PORTRAIT = 0;
inline constexpr int SMALL_PORTRAIT = 1;
inline constexpr int MEDIUM_PORTRAIT = 2;

} // namespace Halberd::PortraitHelper
