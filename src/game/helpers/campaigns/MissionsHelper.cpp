/*
 * Resolves a battle context to the mission's configuration and to the id under which its loadout
 * is kept. Both methods test for PvE first, then for an event, and the first one treats what
 * remains as a guild enlistment. Missing data gives null or 0 instead of an error.
 */
#include "game/helpers/campaigns/MissionsHelper.h"

#include "base/containers/Lists.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"

namespace Halberd::MissionsHelper {

Ref<AMissionConfig> GetCurrentMissionConfig(const BattleContext* context, const CampaignsConfigModel& campaigns,
                                            const EventModel& events, const GuildsConfigModel& guilds)
{
    if (!context) {
        return nullptr;
    }
    if (context->IsPve()) {
        return campaigns.missionsById.GetOr(context->missionId, nullptr);
    }
    if (context->IsEvent()) {
        return events.idToMissionConfig.GetOr(context->missionId, nullptr);
    }

    const auto* enlistment = Cast<EnlistmentBattleContext>(context);
    // For an enlistment, missionId holds the assignment's id, and the index then selects the
    // mission within that assignment.
    const auto* missions = guilds.assignmentMissionsByAssignmentId.Find(context->missionId);
    // All three tests must precede the access below, which relies on both pointers and on the
    // index being in range.
    if (!enlistment || !missions || !HasIndex(*missions, enlistment->assignmentMissionIndex)) {
        return nullptr;
    }
    return At(*missions, enlistment->assignmentMissionIndex);
}

uint32_t GetSelectedPlayerLoadoutReferenceId(const BattleContext* context, const CampaignsConfigModel& campaigns)
{
    if (!context) {
        return 0;
    }
    // The chapter is optional, so its presence is checked before it is read. The loadout belongs
    // to the campaign, hence its chapters share one id.
    if (context->IsPve() && context->chapterId) {
        const Ref<ChapterConfig> chapter = campaigns.chaptersById.GetOr(*context->chapterId, nullptr);
        return chapter ? chapter->campaignId : 0;
    }
    return context->IsEvent() ? context->eventId.value_or(0) : 0;
}

} // namespace Halberd::MissionsHelper
