/*
 * Checks bundle names against what Bundles() reports, singly or as a list, so that derived
 * controllers can tell what they still have to wait for.
 */
#include "game/controllers/AbstractControllerWithLoadAssetService.h"

#include "framework/core/GameParts.h"

#include <algorithm>

namespace Halberd {

bool AbstractControllerWithLoadAssetService::IsAssetBundleAvailable(std::string_view bundleName)
{
    return Bundles().Has(bundleName);
}

bool AbstractControllerWithLoadAssetService::IsAssetBundlesAvailable(const std::vector<std::string>& names)
{
    // An empty list counts as available.
    return std::ranges::all_of(names, IsAssetBundleAvailable);
}

std::vector<std::string> AbstractControllerWithLoadAssetService::BundlesNotAvailable(std::vector<std::string> names)
{
    std::erase_if(names, IsAssetBundleAvailable);
    return names;
}

} // namespace Halberd
