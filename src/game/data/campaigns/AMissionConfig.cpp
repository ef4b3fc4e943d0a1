/*
 * Maps the mission fields to their names in the data. The prices and referenceId are left out, so
 * reading through this description alone does not fill them.
 */
#include "game/data/campaigns/AMissionConfig.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void AMissionConfig::Describe(TypeBuilder<AMissionConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("missionId", &AMissionConfig::missionId);
    type.Field("name", &AMissionConfig::name);
    type.Field("battleId", &AMissionConfig::battleId);
    type.Field("arenaId", &AMissionConfig::arenaId);
    type.Field("arenaPreset", &AMissionConfig::arenaPreset);
    type.Field("timeOut", &AMissionConfig::timeOut);
    type.Field("objectiveTimeOut", &AMissionConfig::objectiveTimeOut);
}

} // namespace Halberd
