/*
 * Keeps the bundle cache in step with the pack and with the delivery service. Both the removal of
 * unused bundles and the migration wait until caching is ready before they touch the cache.
 */
#include "game/bundles/CacheMaintenance.h"

#include "base/containers/Lists.h"
#include "engine/bundles/BundleCache.h"
#include "game/bundles/Bundles.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

// Owns its list of names, because it is still running after the caller has returned.
Task<> RemoveUnused(std::vector<std::string> usedNames)
{
    co_await WaitForCachingIsReady();
    BundleCache& cache = Global<BundleCache>();
    for (const std::string& name : cache.BundleNames()) {
        if (!Contains(usedNames, name)) {
            cache.ClearAllCachedVersions(name);
        }
    }
}

Task<> MigrateToFirstGeneration()
{
    co_await WaitForCachingIsReady();
    Global<BundleCache>().Clear();
}

/// Each leads from the generation of its index to the next.
constexpr std::array MIGRATION_ORDER{&MigrateToFirstGeneration};
// Raising GENERATION does not compile until a step for it is added.
static_assert(MIGRATION_ORDER.size() == Bundles::GENERATION);

Task<> MigrateFrom(int generation)
{
    // From 0 the single step runs and empties the cache; from 1 or more nothing happens.
    for (; generation < Bundles::GENERATION; ++generation) {
        co_await MIGRATION_ORDER[generation]();
    }
}

} // namespace

void CachingHelper::TryRemoveUnusedAssetBundles(std::vector<std::string> usedAssetBundles)
{
    StartRoutine(Global<BundleCache>(), RemoveUnused(std::move(usedAssetBundles)));
}

CachingHelper::BundleFileName CachingHelper::GetBundleNameFromPath(std::string_view path)
{
    const size_t separator = path.find_last_of("/\\");
    const std::string fileName(path.substr(separator + 1));
    // The last underscore separates the hash, so names may contain others: "cache/ui_main_ab12"
    // gives "ui_main" and "ui_main_ab12". A path without a folder is refused.
    const size_t nameEnd = fileName.rfind('_');
    if (separator == std::string_view::npos || nameEnd == std::string::npos) {
        throw ArgumentError(fmt::format("'{}' is not the path of a bundle's file", path));
    }
    return {fileName.substr(0, nameEnd), fileName};
}

Task<> VennicMigration::TryMigrate() const
{
    // A negative generation counts as 0, since it would index before the start of MIGRATION_ORDER.
    return MigrateFrom(std::max(_prevVennicGeneration, 0));
}

} // namespace Vantor
