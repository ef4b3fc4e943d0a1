#include "game/helpers/paths/AssetBundlesHelper.h"

#include "base/text/Strings.h"
#include "framework/core/GameParts.h"

namespace Halberd::AssetBundlesHelper {

OrderedSet<std::string> GetBundlesForWeapon(std::string_view weaponBundleName, const IBundles& bundles)
{
    OrderedSet<std::string> names{std::string(weaponBundleName)};
    for (const std::string_view tag : WEAPON_VARIANT_TAGS) {
        const std::string baseName = Strings::Replace(weaponBundleName, tag, "");
        if (baseName != weaponBundleName && !bundles.Has(baseName) && bundles.Exists(baseName)) {
            names.Add(baseName);
        }
    }
    return names;
}

} // namespace Halberd::AssetBundlesHelper
