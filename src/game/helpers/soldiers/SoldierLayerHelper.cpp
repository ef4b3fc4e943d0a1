/*
 * Compares layer ids with the ids in a soldier's configuration. One test looks for a single layer
 * among the soldier's ids. The other takes a filter list, splits it by kind with the help of the
 * configuration models, and needs a match in each kind that the filter names.
 */
#include "game/helpers/soldiers/SoldierLayerHelper.h"

#include "base/containers/Lists.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"

namespace Halberd::SoldierLayerHelper {

bool IsSoldierFittingLayer(const SoldierConfig* config, uint32_t layerId)
{
    if (!config) {
        return false;
    }

    const std::array layerIds{config->roleId,      config->subRoleId, config->factionId,     config->expertiseId,
                              config->alignmentId, config->genderId,  config->weaponFamilyId};
    return Contains(layerIds, layerId);
}

bool IsSoldierFittingLayers(const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel,
                            const SoldierConfig& config, std::span<const uint32_t> layerIds)
{
    // A kind that the filter leaves out sets no condition, so an empty filter accepts any soldier.
    // With two factions and one role listed, the soldier needs either faction and that role.
    const auto fitsKind = [layerIds](const std::vector<uint32_t>& idsOfKind, uint32_t ownId) {
        const bool isAskedFor = std::ranges::find_first_of(layerIds, idsOfKind) != layerIds.end();
        return !isAskedFor || (Contains(layerIds, ownId) && Contains(idsOfKind, ownId));
    };

    return fitsKind(soldiersModel.alignmentLayerIds, config.alignmentId) &&
           fitsKind(soldiersModel.roleLayerIds, config.roleId) &&
           fitsKind(soldiersModel.subRoleLayerIds, config.subRoleId) &&
           fitsKind(soldiersModel.factionLayerIds, config.factionId) &&
           fitsKind(soldiersModel.expertiseLayerIds, config.expertiseId) &&
           fitsKind(itemsModel.weaponFamiliesById.Keys(), config.weaponFamilyId);
}

} // namespace Halberd::SoldierLayerHelper
