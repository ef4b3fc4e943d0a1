/*
 * Copies a mission, then clears the copy's references and chain links, leaving the source mission
 * as it was.
 */
#include "game/data/campaigns/MissionConfig.h"

namespace Halberd {

Ref<MissionConfig> MissionConfig::CopyUnlinked() const
{
    const auto copy = New<MissionConfig>(*this);
    copy->arenaPreset.clear();
    copy->referenceId.clear();
    copy->rewardReferenceId.clear();
    copy->previousMissionId = 0;
    copy->nextMissionId = 0;
    return copy;
}

} // namespace Halberd
