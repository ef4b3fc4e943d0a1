#pragma once

#include "base/object/Ref.h"

#include <string>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

/// For screens that swap large pictures. Each of these accepts null.
namespace Vantor::ImageExtensions {

/// The name of the texture that the image shows.
std::string GetName(const Image* image);

/// Also unloads the old sprite's texture, unless the new one has the same.
void SetSprite(Image* image, Ref<Sprite> sprite);

/// Shows the sprite a moment later, if the image still exists, and then lays the image out.
void SetSpriteDelayed(Image* image, Ref<Sprite> sprite);

/// As SpriteExtensions, for the image's sprite.
bool Unload(const Image* image);
bool ForceUnload(const Image* image);

} // namespace Vantor::ImageExtensions
