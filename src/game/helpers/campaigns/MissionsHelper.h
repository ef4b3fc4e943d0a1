#pragma once

#include "base/object/Ref.h"

namespace Halberd {
class AMissionConfig;
class BattleContext;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;
} // namespace Halberd

namespace Halberd::MissionsHelper {

/// The mission of a campaign, an event or a guild assignment. Empty for any other battle, and for an unknown mission.
Ref<AMissionConfig> GetCurrentMissionConfig(const BattleContext* context, const CampaignsConfigModel& campaigns,
                                            const EventModel& events, const GuildsConfigModel& guilds);

/// The reference under which the player's loadout for the battle is kept: the id of its campaign or its event, or 0.
uint32_t GetSelectedPlayerLoadoutReferenceId(const BattleContext* context, const CampaignsConfigModel& campaigns);

} // namespace Halberd::MissionsHelper
