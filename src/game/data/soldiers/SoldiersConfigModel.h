#pragma once

#include "framework/data/ConfigModel.h"
#include "game/data/abilities/BalancingConfig.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierOverviewConfig.h"
#include "game/data/soldiers/TierConfig.h"
#include "game/data/stats/StatDescripton.h"

namespace Halberd {

enum class GatingParamType;

/// Every soldier, and the tables that the soldier files bring along. Filled at start-up and only read afterwards.
class SoldiersConfigModel final : public ConfigModel
{
    DECLARE_TYPE(SoldiersConfigModel, ConfigModel);

public:
    OrderedMap<uint32_t, Ref<SoldierConfig>> soldiersById;

    /// The playable soldiers, by the designers' first name.
    std::vector<uint32_t> soldierIdsSortByName;

    /// The layers of all six kinds.
    OrderedMap<uint32_t, SoldierLayerConfig> layersById;
    std::vector<uint32_t> roleLayerIds;
    std::vector<uint32_t> subRoleLayerIds;
    std::vector<uint32_t> expertiseLayerIds;
    std::vector<uint32_t> alignmentLayerIds;
    std::vector<uint32_t> genderLayerIds;

    /// Only the factions that are shown to the player.
    std::vector<uint32_t> factionLayerIds;
    OrderedMap<uint32_t, std::string> factionsStringIdByUintId;
    OrderedMap<uint32_t, uint32_t> roleIdBySubroleId;

    /// The experience of each level. Entry 0 is a filler.
    std::vector<int> levelThresholds;
    OrderedMap<uint32_t, TierConfig> tiersById;
    int soldierRankMax = 0;

    OrderedMap<uint32_t, SoldierOverviewConfig> overviewsById;

    /// By the keys of CombatStatParser::GetStatKey; that of a StatType is its value.
    OrderedMap<int, StatDescripton> statDescriptionsById;

    OrderedMap<uint32_t, Ref<TeamBonusConfig>> teamBonusesById;
    BalancingTable abilityBalancingsById;
    BalancingTable teamBonusBalancingById;

    /// Logs an error and gives nothing for an unknown id.
    Ref<SoldierConfig> GetSoldierConfigById(uint32_t id) const;

    /// These throw when the soldier, or its layer or tier, is missing.
    const SoldierLayerConfig& GetSoldierRole(uint32_t soldierId) const;
    const SoldierLayerConfig& GetSoldierSubRole(uint32_t soldierId) const;
    const SoldierLayerConfig& GetSoldierExpertise(uint32_t soldierId) const;
    const SoldierLayerConfig& GetSoldierFaction(uint32_t soldierId) const;
    const TierConfig& GetSoldierTier(uint32_t soldierId) const;

    /// The kind of gating rule that tests this layer. Any id that is not listed, a sub-role's too, counts as a
    /// weapon's.
    GatingParamType GetTraitParamType(uint32_t layerId) const;

    std::string GetAbilityBalancingDescription(uint32_t soldierId, std::string_view description) const;
    std::string GetTeamBonusBalancingDescription(uint32_t teamBonusId, std::string_view description) const;

    void InitSorting();

    /// Leaves the tables that the next load replaces anyway.
    void Reset() override;
};

} // namespace Halberd
