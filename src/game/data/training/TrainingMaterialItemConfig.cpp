/*
 * Ties the names in the item data to the config's members; Item_ID and Item_ID_CRC fill separate
 * numbers, so neither can stand in for the other.
 */
#include "game/data/training/TrainingMaterialItemConfig.h"

namespace Halberd {

void TrainingMaterialItemConfig::Describe(TypeBuilder<TrainingMaterialItemConfig>& type)
{
    type.Field("Item_ID", &Self::itemId);
    type.Field("Item_ID_CRC", &Self::itemIdCRC);
    type.Field("Name", &Self::itemName);
    type.Field("XP_Value", &Self::xpValue);
    type.Field("XP_VIP_1_Value", &Self::xpVip1Value);
    type.Field("XP_VIP_2_Value", &Self::xpVip2Value);
    type.Field("SC_Cost", &Self::scCost);
}

} // namespace Halberd
