#pragma once

#include "game/data/soldiers/TierConfig.h"
#include "game/data/training/TrainingMaterialItemConfig.h"

namespace Base {
class Json;
} // namespace Base

namespace Halberd {

/// The tables of "JSON/Data/Soldier_Eco_Info" that price a soldier's levels and ranks.
struct SoldierEcoInfoRoot
{
    struct LevelDefine
    {
        static void Describe(TypeBuilder<LevelDefine>& type);

        int level = 0;
        int xpForInc = 0;
    };

    struct RankDefine
    {
        static constexpr int RANK_COUNT = 10;
        static void Describe(TypeBuilder<RankDefine>& type);

        uint32_t tierId = 0;
        std::string referenceId;

        /// By rank, so entry 0 is never read from the file.
        std::vector<int> shards = std::vector<int>(RANK_COUNT + 1);
        std::vector<int> softCurrency = std::vector<int>(RANK_COUNT + 1);
    };

    static void Describe(TypeBuilder<SoldierEcoInfoRoot>& type);

    std::vector<LevelDefine> levels;
    std::vector<RankDefine> ranks;
    std::vector<Ref<TrainingMaterialItemConfig>> trainingMaterials;
};

} // namespace Halberd

namespace Halberd::SoldierEcoParser {

SoldierEcoInfoRoot ParseRoot(std::string_view json);
SoldierEcoInfoRoot ParseRootDocument(const Json& document);

/// Appends 0 and then each level's experience, so that a level is its own index.
void ParseLevels(const SoldierEcoInfoRoot& root, std::vector<int>& thresholds);

/// Throws for a tier that is there already, and when the file has none.
void ParseTiers(const SoldierEcoInfoRoot& root, OrderedMap<uint32_t, TierConfig>& tierIdToTierConfig,
                int& soldierRankMax);

void ParseTrainingMaterials(const SoldierEcoInfoRoot& root,
                            std::vector<Ref<TrainingMaterialItemConfig>>& trainingComponents);

} // namespace Halberd::SoldierEcoParser
