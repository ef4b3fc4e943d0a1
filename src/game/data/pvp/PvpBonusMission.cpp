/*
 * Registers the daily challenge for syncing: the action with its parameters, the progress and the
 * reward.
 */
#include "game/data/pvp/PvpBonusMission.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void PvpBonusMission::Describe(TypeBuilder<PvpBonusMission>& type)
{
    // Only the fields named below are registered. descriptionKey is not among them, so it has to
    // be filled separately.
    type.Mark(SyncProperty());
    type.Field("action", &PvpBonusMission::action);
    type.Field("varA", &PvpBonusMission::varA);
    type.Field("varB", &PvpBonusMission::varB);
    type.Field("VarC", &PvpBonusMission::varC);
    type.Field("quantity", &PvpBonusMission::quantity);
    type.Field("currentQuantity", &PvpBonusMission::currentQuantity);
    type.Field("rewardReference", &PvpBonusMission::rewardReference);
}

} // namespace Halberd
