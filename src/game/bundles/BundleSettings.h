#pragma once

#include "base/Namespaces.h"

namespace Vantor {

/// The switches of the bundle layer, as Global<BundleSettings>(), and its fixed names.
struct BundleSettings
{
    static constexpr const char* BUNDLE_CATEGORY_DEV = "DEV";
    static constexpr const char* BUNDLE_CATEGORY_PROD = "PROD";

    /// An optional bundle, with a pack description whose sizes are the ones shown to the player.
    static constexpr const char* ASSETS_MAPPING_BUNDLE_NAME = "bundled_assets_mapping";
    static constexpr const char* BUNDLED_ASSETS_MAPPING_FILE_PATH = "Assets/bundled_assets_mapping.json";

    /// In real seconds.
    static constexpr float MIN_SIMULATED_RANDOM_DELAY = 1;
    static constexpr float MAX_SIMULATED_RANDOM_DELAY = 5;

    bool simulateDownloadRandomDelay = false;
    bool tryLoadingFromResourcesIfBundleFailed = true;

    /// All content is mounted as built in. The manager is then disabled, and counts every bundle as loaded.
    bool isContentUnbundled = false;
};

} // namespace Vantor
