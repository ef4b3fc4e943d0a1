#pragma once

#include "base/Namespaces.h"

#include <string>

namespace Engine {
class Sprite;
}

/// Each of these accepts null. Unloading is safe for other holders: the texture's memory goes with the last of them.
namespace Vantor::SpriteExtensions {

/// The name of the sprite's texture.
std::string GetName(const Sprite* sprite);

/// Unloads the texture, unless the sprite is drawn from the atlas. Tells whether it did.
bool Unload(const Sprite* sprite);
bool ForceUnload(const Sprite* sprite);

} // namespace Vantor::SpriteExtensions
