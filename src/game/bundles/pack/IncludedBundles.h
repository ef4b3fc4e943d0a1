#pragma once

#include "base/types/Type.h"
#include "engine/bundles/Hash128.h"
#include "engine/device/DeviceInfo.h"

#include <filesystem>

namespace Vantor {

struct BundleHash
{
    static void Describe(TypeBuilder<BundleHash>& type);

    std::string ToString() const;

    std::string name;
    Hash128 hash;
};

/// The list of the bundles that ship inside the application, in its streaming assets.
struct IncludedBundles
{
    static constexpr const char* INCLUDED_BUNDLES_FILE_NAME = "IncludedBundles.json";

    static void Describe(TypeBuilder<IncludedBundles>& type);

    /// Empty when the file is missing or cannot be read.
    static IncludedBundles Load(const std::filesystem::path& streamingAssetsFolder);

    /// Where a shipped bundle lies, from the streaming assets.
    static std::string LocalPath(RuntimePlatform platform, std::string_view bundleName);

    /// The names do not count.
    bool Contains(const Hash128& hash) const;

    std::vector<BundleHash> bundlesHashes;
};

} // namespace Vantor
