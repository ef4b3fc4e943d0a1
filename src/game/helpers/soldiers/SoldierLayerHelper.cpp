#include "game/helpers/soldiers/SoldierLayerHelper.h"

#include "base/containers/Lists.h"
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

} // namespace Halberd::SoldierLayerHelper
