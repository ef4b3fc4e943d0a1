/*
 * Empties the guild tables together, so a table added to the class also needs a line here, or its
 * old rows outlive a reset.
 */
#include "game/data/guild/GuildsConfigModel.h"

namespace Halberd {

void GuildsConfigModel::Reset()
{
    unlockCostsById.Clear();
    tableIdsByEnlistmentTemplateId.Clear();
    enslimentTemplateById.Clear();
    assignmentTablesById.Clear();
    assignmentMissionsByAssignmentId.Clear();
    assignmentsById.Clear();
    requestLimitsByTierId.Clear();
    donateLimitsByTierId.Clear();
    portraitUnlocksById.Clear();
    guildAdvancedSearchCountryById.Clear();
    guildPvpRankByPoint.Clear();
}

} // namespace Halberd
