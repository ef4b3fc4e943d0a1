#pragma once

#include "base/tasks/Task.h"

#include <string>
#include <vector>

namespace Vantor {

namespace CachingHelper {

/// Removes every other bundle from the cache, as soon as that is ready.
void TryRemoveUnusedAssetBundles(std::vector<std::string> usedAssetBundles);

struct BundleFileName
{
    std::string bundleName;
    std::string fileName;
};

/// Takes apart a path that ends in a bundle's name, "_" and its hash. Throws for any other.
BundleFileName GetBundleNameFromPath(std::string_view path);

} // namespace CachingHelper

/// Brings the cache from the generation of the delivery service that it was last prepared for, or 0, to this build's.
class VennicMigration
{
public:
    explicit VennicMigration(int prevVennicGeneration) : _prevVennicGeneration(prevVennicGeneration) {}

    Task<> TryMigrate() const;

private:
    int _prevVennicGeneration;
};

} // namespace Vantor
