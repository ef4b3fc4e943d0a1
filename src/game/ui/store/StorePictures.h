#pragma once

#include "base/object/Ref.h"

#include <string_view>

namespace Engine {
class Sprite;
}

/// How the store's views load the pictures that offers and items name.
namespace Halberd::StorePictures {

/// Nothing for an empty path; the generic icon for a path that holds no sprite.
Ref<Sprite> Load(std::string_view path);

} // namespace Halberd::StorePictures
