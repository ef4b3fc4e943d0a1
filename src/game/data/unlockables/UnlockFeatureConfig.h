#pragma once

#include "base/object/Ref.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Halberd {

/// A feature that a player level opens, as the level-up timeline shows it.
struct UnlockFeatureConfig
{
    Ref<Sprite> sprite;
    std::string text;
};

} // namespace Halberd
