/*
 * Copies one bundle's description into constant fields and asks the shared bundle cache whether
 * the bundle fits or is already stored.
 */
#include "game/bundles/pack/BundleMetadata.h"

#include "base/containers/Lists.h"
#include "engine/bundles/BundleCache.h"
#include "game/bundles/pack/BundleContent.h"

namespace Vantor {

BundleMetadata::BundleMetadata(const BundleContent& content, bool isShipped, RuntimePlatform targetPlatform)
    : name(content.name),
      hash(content.hash),
      crc(content.crc),
      compression(content.compression),
      size(content.size),
      isIncluded(isShipped),
      url(content.url),
      platform(targetPlatform)
{
}

bool BundleMetadata::HasEnoughSpace() const
{
    return size < Global<BundleCache>().FreeBytes();
}

bool BundleMetadata::IsCached() const
{
    const BundleCache& cache = Global<BundleCache>();
    // While the cache is not ready nothing is remembered and the answer is false, so a later call
    // asks again.
    if (!_isCached && cache.IsReady()) {
        _isCached = IndexOf(cache.CachedVersions(name), hash) == 0;
    }
    return _isCached.value_or(false);
}

bool BundleMetadata::IsOnDevice() const
{
    // Asked afresh each time, unlike IsCached.
    return isIncluded || Contains(Global<BundleCache>().CachedVersions(name), hash);
}

} // namespace Vantor
