#pragma once

#include "base/types/Enum.h"
#include "game/data/items/ADynamicConfig.h"

namespace Halberd {

/// The size classes of covers.
enum class CoverType
{
    NORMAL_NORMAL_NORMAL = 1,
    NORMAL_NORMAL_LARGE = 2,
    SMALL_NORMAL_LARGE = 3,
    NORMAL_LARGE_NORMAL = 4,
};
ENUM_NAMES(CoverType, NORMAL_NORMAL_NORMAL, NORMAL_NORMAL_LARGE, SMALL_NORMAL_LARGE, NORMAL_LARGE_NORMAL)

/// One kind of cover that an arena can put on a battle template's places.
class CoverConfig final : public ADynamicConfig
{
    DECLARE_TYPE(CoverConfig, ADynamicConfig);

public:
    CoverConfig(CoverType coverType, std::string templatePath, std::string arenaSceneName);

    static std::string BundleNameFromSceneName(bool isPrimary, std::string_view arenaSceneName);

    void AssignToBundle(bool isPrimary) override { bundleName = BundleNameFromSceneName(isPrimary, sceneName); }

    /// Unique in the process.
    const int id;
    CoverType type;
    std::string path;
    std::string sceneName;
};

} // namespace Halberd
