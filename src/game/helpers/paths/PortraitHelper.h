#pragma once

#include "base/Namespaces.h"
#include "base/object/Ref.h"

namespace Engine {
class Sprite;
}

namespace Halberd::PortraitHelper {

// Which of a portrait's sub-sprites shows each size.
inline constexpr int LARGE_PORTRAIT = 0;
inline constexpr int SMALL_PORTRAIT = 1;
inline constexpr int MEDIUM_PORTRAIT = 2;

/// The generic icon stands in for a portrait that is unknown or missing.
Ref<Sprite> LoadPortrait(uint32_t portraitId);
Ref<Sprite> LoadPortrait(std::string_view portraitId);

} // namespace Halberd::PortraitHelper
