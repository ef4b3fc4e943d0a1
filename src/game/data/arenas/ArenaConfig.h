#pragma once

#include "game/data/arenas/CoverConfig.h"

#include <array>
#include <span>

namespace Halberd {

/// The light and weather in which an arena is shown.
enum class ArenaPresetType
{
    DAY,
    SUNSET,
    NIGHT,
    BAD_WEATHER,
};
ENUM_NAMES(ArenaPresetType, DAY, SUNSET, NIGHT, BAD_WEATHER)

struct ArenaPresetEntry
{
    /// The preset's weight, with those of the presets before it.
    float accumulatedWeight = 0;
    ArenaPresetType arenaPreset = ArenaPresetType::DAY;
};

/// A place where battles are fought.
class ArenaConfig final : public ADynamicConfig
{
    DECLARE_TYPE(ArenaConfig, ADynamicConfig);

public:
    using CoversByType = OrderedMap<CoverType, std::vector<Ref<CoverConfig>>>;

    static constexpr std::string_view MUSIC_FOLDER_NAME_TO_TRIM = "Music/";

    /// One weight for each ArenaPresetType, in their order.
    void PrepareArenaPresetWeightedArray(std::span<const int> weights);
    ArenaPresetType GetRandomWeightedPreset() const;

    /// `scene` and `music` must be set.
    void AssignToBundle(bool isPrimary) override;
    std::string GetArenaSoundBankName() const;
    std::string GetArenaSoundBundleName() const;

    /// The value of its ArenaType.
    int id = 0;
    std::string name;
    std::string scene;
    std::string environment;
    std::string music;

    /// The picture behind the menus of its missions.
    std::string backgroundPath;
    CoversByType coverConfigs;
    std::vector<ArenaPresetEntry> arenaPresetProbabilities;
    float accumulatedWeight = 0;

    /// The bundles of its scene, of its covers and of its sounds.
    std::array<std::string, 3> bundleNames;
};

} // namespace Halberd
