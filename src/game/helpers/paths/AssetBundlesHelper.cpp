#include "game/helpers/paths/AssetBundlesHelper.h"

#include "base/text/Strings.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"

namespace Halberd::AssetBundlesHelper {

OrderedSet<std::string> GetBundlesForWeapon(std::string_view weaponBundleName, const IBundles& bundles)
{
    OrderedSet<std::string> names{std::string(weaponBundleName)};
    for (const std::string_view tag : WEAPON_VARIANT_TAGS) {
        // The tag is taken out of the full name each time, so "rifle_heavy" gives "rifle" for
        // "_heavy" and stays unchanged for the other tags, which the comparison below then rules
        // out.
        const std::string baseName = Strings::Replace(weaponBundleName, tag, "");
        if (baseName != weaponBundleName && !bundles.Has(baseName) && bundles.Exists(baseName)) {
            names.Add(baseName);
        }
    }
    return names;
}

Ref<Sprite> LoadSpriteOrFallback(std::string_view path)
{
    IAssets& assets = GameAccessor::Assets();
    Ref<Sprite> sprite = path.empty() ? nullptr : assets.Load<Sprite>(path);
    return sprite ? sprite : assets.Load<Sprite>(DEFAULT_FALLBACK_IMAGE_PATH);
}

Ref<Sprite> LoadSpriteOrNone(std::string_view path)
{
    return path.empty() ? nullptr : GameAccessor::Assets().Load<Sprite>(path);
}

} // namespace Halberd::AssetBundlesHelper
