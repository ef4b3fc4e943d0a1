/*
 * Lets the store's views load a sprite by path alone, without naming a fallback image at each
 * call.
 */
#include "game/ui/store/StorePictures.h"

#include "engine/render/textures/Sprite.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/helpers/paths/AssetBundlesHelper.h"

namespace Halberd::StorePictures {

Ref<Sprite> Load(std::string_view path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

} // namespace Halberd::StorePictures
