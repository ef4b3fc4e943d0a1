#pragma once

#include <string>

namespace Halberd {

class BattleContext;
class CampaignsConfigModel;
class EventModel;

namespace TrackerHelper {

/// The mission of a battle as the events name it: "PVP" for a player-against-player battle, the mission's reference
/// in a campaign, the event mission's id in an event, and the empty text for another mode or an unknown mission.
std::string GetMissionId(const BattleContext& battleContext, const CampaignsConfigModel* campaignModel,
                         const EventModel* eventModel);

} // namespace TrackerHelper
} // namespace Halberd
