#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/bundles/Hash128.h"
#include "engine/device/DeviceInfo.h"

namespace Vantor {

/// What a mapping document says of one bundle, for each platform.
struct IncludedBundleMapping
{
    using NumberTable = OrderedMap<RuntimePlatform, uint32_t>;

    /// Whether it has an address, and a checksum and a version for both phones.
    bool IsValid() const;

    std::string url;
    bool included = false;
    OrderedMap<RuntimePlatform, Hash128> hash;

    // Absent when one of its numbers does not fit.
    std::optional<NumberTable> crc;
    std::optional<NumberTable> versions;
};

namespace IncludedBundleMappingParser {

/// The included bundles by address; in the editor, all. Throws when a phone's hash is missing.
OrderedMap<std::string, IncludedBundleMapping> Parse(std::string_view text);

} // namespace IncludedBundleMappingParser

} // namespace Vantor
