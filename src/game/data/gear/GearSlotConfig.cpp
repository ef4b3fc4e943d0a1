/*
 * Maps a slot's fields to their data names. gearLevel is not mapped, so this mapping does not
 * supply a slot's level.
 */
#include "game/data/gear/GearSlotConfig.h"

namespace Halberd {

void GearSlotConfig::Describe(TypeBuilder<GearSlotConfig>& type)
{
    type.Field("slot_index", &GearSlotConfig::slotId);
    type.Field("Gear_Piece_CRC", &GearSlotConfig::gearItemId);
    type.Field("Level_Req", &GearSlotConfig::levelRequired);
    type.Field("Free", &GearSlotConfig::freeBonuses);
    type.Field("Equipped", &GearSlotConfig::equippedBonuses);
}

} // namespace Halberd
