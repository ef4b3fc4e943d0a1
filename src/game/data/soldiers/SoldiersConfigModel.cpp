/*
 * Answers lookups over the soldier tables, mostly in two steps: from the soldier's id to its
 * configuration, and from an id in there to the layer or tier. InitSorting derives the name list
 * from `soldiersById`, so it has to run once that table is filled, and again after a reload.
 */
#include "game/data/soldiers/SoldiersConfigModel.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/campaigns/GatingConfig.h"

#include <fmt/format.h>

namespace Halberd {

Ref<SoldierConfig> SoldiersConfigModel::GetSoldierConfigById(uint32_t id) const
{
    Ref<SoldierConfig> soldier = soldiersById.GetOr(id, nullptr);
    if (!soldier) {
        LiveLogger::LogError(fmt::format("Missing soldier configuration for id #{}", id));
    }
    return soldier;
}

const SoldierLayerConfig& SoldiersConfigModel::GetSoldierRole(uint32_t soldierId) const
{
    return layersById.At(soldiersById.At(soldierId)->roleId);
}

const SoldierLayerConfig& SoldiersConfigModel::GetSoldierSubRole(uint32_t soldierId) const
{
    return layersById.At(soldiersById.At(soldierId)->subRoleId);
}

const SoldierLayerConfig& SoldiersConfigModel::GetSoldierExpertise(uint32_t soldierId) const
{
    return layersById.At(soldiersById.At(soldierId)->expertiseId);
}

const SoldierLayerConfig& SoldiersConfigModel::GetSoldierFaction(uint32_t soldierId) const
{
    return layersById.At(soldiersById.At(soldierId)->factionId);
}

const TierConfig& SoldiersConfigModel::GetSoldierTier(uint32_t soldierId) const
{
    return tiersById.At(soldiersById.At(soldierId)->tierId);
}

// The lists are tried in turn and the first match wins. Since `factionLayerIds` holds only the
// factions shown to the player, the id of a hidden faction falls through to WEAPON.
GatingParamType SoldiersConfigModel::GetTraitParamType(uint32_t layerId) const
{
    if (Contains(roleLayerIds, layerId)) {
        return GatingParamType::ROLE;
    }
    if (Contains(factionLayerIds, layerId)) {
        return GatingParamType::FACTION;
    }
    if (Contains(expertiseLayerIds, layerId)) {
        return GatingParamType::EXPERTISE;
    }
    if (Contains(alignmentLayerIds, layerId)) {
        return GatingParamType::ALIGNMENT;
    }
    return Contains(genderLayerIds, layerId) ? GatingParamType::GENDER : GatingParamType::WEAPON;
}

std::string SoldiersConfigModel::GetAbilityBalancingDescription(uint32_t soldierId, std::string_view description) const
{
    // The soldier's own id is the key into the ability balancings; no ability id is involved.
    return GetBalancingDescription(soldierId, description, abilityBalancingsById);
}

std::string SoldiersConfigModel::GetTeamBonusBalancingDescription(uint32_t teamBonusId,
                                                                  std::string_view description) const
{
    return GetBalancingDescription(teamBonusId, description, teamBonusBalancingById);
}

void SoldiersConfigModel::InitSorting()
{
    // NPCs are dropped before the sort. The list is assigned anew, so running this again leaves no
    // old ids behind.
    soldierIdsSortByName = Filter(soldiersById.Keys(), [this](uint32_t id) { return !soldiersById.At(id)->isNpc; });
    // The system first name is the same in each language, so a change of language needs no new
    // sort. Soldiers with equal keys stay in the order of the table's keys.
    StableSortBy(soldierIdsSortByName,
                 [this](uint32_t id) { return Unicode::SortKey(soldiersById.At(id)->FirstNameSystem()); });
}

// Keeps `soldierIdsSortByName`, `factionsStringIdByUintId`, `statDescriptionsById`,
// `teamBonusesById` and `soldierRankMax`. Until InitSorting runs again, the name list still has
// ids that `soldiersById` no longer knows, and looking those up with At throws.
void SoldiersConfigModel::Reset()
{
    soldiersById.Clear();
    abilityBalancingsById.Clear();
    teamBonusBalancingById.Clear();
    layersById.Clear();
    overviewsById.Clear();
    roleIdBySubroleId.Clear();
    roleLayerIds.clear();
    subRoleLayerIds.clear();
    factionLayerIds.clear();
    expertiseLayerIds.clear();
    alignmentLayerIds.clear();
    genderLayerIds.clear();
    levelThresholds.clear();
    tiersById.Clear();
}

} // namespace Halberd
