/*
 * Registers the fields of a saved team under their data names and puts the SyncProperty mark on
 * the type as a whole.
 */
#include "game/data/soldiers/SoldierLoadout.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void SoldierLoadout::Describe(TypeBuilder<SoldierLoadout>& type)
{
    type.Mark(SyncProperty());
    type.Field("reference", &SoldierLoadout::reference);
    type.Field("gameMode", &SoldierLoadout::gameMode);
    type.Field("soldiers", &SoldierLoadout::soldiers);
    type.Field("lastMissionId", &SoldierLoadout::lastMissionId);
}

} // namespace Halberd
