/*
 * Turns an arena's preset weights into running totals for a weighted draw, and derives its bundle
 * names from its scene and music. The totals must be prepared before a draw.
 */
#include "game/data/arenas/ArenaConfig.h"

#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"

namespace Halberd {

void ArenaConfig::PrepareArenaPresetWeightedArray(std::span<const int> weights)
{
    accumulatedWeight = 0;
    arenaPresetProbabilities.clear();
    for (size_t index = 0; index < weights.size(); ++index) {
        // Weights 50, 0, 30, 20 give totals 50, 50, 80, 100.
        accumulatedWeight += static_cast<float>(weights[index]);
        arenaPresetProbabilities.push_back({accumulatedWeight, static_cast<ArenaPresetType>(index)});
    }
}

ArenaPresetType ArenaConfig::GetRandomWeightedPreset() const
{
    // With those totals a Value of 0.6 makes the target 60, and the first total to reach it is
    // NIGHT's 80. SUNSET, of weight 0, repeats DAY's total and so is never reached before it.
    const float target = Global<Random>().Value() * accumulatedWeight;
    for (const ArenaPresetEntry& entry : arenaPresetProbabilities) {
        // A draw of exactly 0 must not pick a preset that the arena lacks.
        if (entry.accumulatedWeight >= target && entry.accumulatedWeight > 0) {
            return entry.arenaPreset;
        }
    }
    // Reached when there are no weights or all of them are 0.
    return ArenaPresetType::DAY;
}

void ArenaConfig::AssignToBundle(bool isPrimary)
{
    bundleName = isPrimary ? "primary_arena_assets" : "arena_" + Unicode::ToLower(scene) + "_assets";
    bundleNames = {bundleName, CoverConfig::BundleNameFromSceneName(isPrimary, scene), GetArenaSoundBundleName()};
}

std::string ArenaConfig::GetArenaSoundBankName() const
{
    std::string bank = music;
    // "Music/Harbor" ends as "harbor". The search is case-sensitive, so it has to precede the
    // lower-casing.
    if (const size_t folder = bank.find(MUSIC_FOLDER_NAME_TO_TRIM); folder != std::string::npos) {
        bank.erase(folder, MUSIC_FOLDER_NAME_TO_TRIM.size());
    }
    return Unicode::ToLower(bank);
}

std::string ArenaConfig::GetArenaSoundBundleName() const
{
    return "sounds_arena_" + GetArenaSoundBankName() + "_assets";
}

} // namespace Halberd
