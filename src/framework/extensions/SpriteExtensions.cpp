/*
 * Reaches the texture behind a sprite, to name it or to unload it through the global AssetLibrary.
 */
#include "framework/extensions/SpriteExtensions.h"

#include "base/object/Global.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/textures/Sprite.h"

namespace Vantor {

std::string SpriteExtensions::GetName(const Sprite* sprite)
{
    return sprite ? sprite->SourceTexture().name : std::string();
}

bool SpriteExtensions::Unload(const Sprite* sprite)
{
    // The flag alone decides: a sprite that may join the atlas is left alone and gives false.
    return sprite && !sprite->mayJoinAtlas && ForceUnload(sprite);
}

bool SpriteExtensions::ForceUnload(const Sprite* sprite)
{
    if (sprite) {
        Global<AssetLibrary>().Unload(sprite->SourceTexture());
    }
    return sprite != nullptr;
}

} // namespace Vantor
