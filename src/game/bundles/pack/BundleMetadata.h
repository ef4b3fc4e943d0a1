#pragma once

#include "base/types/Type.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/device/DeviceInfo.h"

namespace Vantor {

struct BundleContent;

/// One bundle of the pack, as this device sees it.
class BundleMetadata final : public Object
{
    DECLARE_TYPE(BundleMetadata, Object);

public:
    /// For a bundle of which nothing else is known.
    explicit BundleMetadata(std::string bundleName) : name(std::move(bundleName)) {}
    BundleMetadata(const BundleContent& content, bool isShipped, RuntimePlatform targetPlatform);

    bool HasEnoughSpace() const;

    /// Whether the oldest cached version is this one. The first answer of a cache that is ready is remembered.
    bool IsCached() const;

    /// Whether this version is in the cache now, or ships with the application.
    bool IsOnDevice() const;

    const std::string name;
    const Hash128 hash{};
    const uint32_t crc = 0;
    const BundleCompression compression = BundleCompression::None;
    const uint32_t size = 0;
    const bool isIncluded = false;
    const std::string url;
    const RuntimePlatform platform{};

private:
    mutable std::optional<bool> _isCached;
};

} // namespace Vantor
