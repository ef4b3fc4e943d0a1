#pragma once

#include <string>
#include <string_view>

namespace Base {
class Object;
}

namespace Halberd {

class BattleContext;
class CampaignsConfigModel;
class EventModel;

namespace TrackerHelper {

/// The mission of a battle as the events name it: "PVP" for a player-against-player battle, the mission's reference
/// in a campaign, the event mission's id in an event, and the empty text for another mode or an unknown mission.
std::string GetMissionId(const BattleContext& battleContext, const CampaignsConfigModel* campaignModel,
                         const EventModel* eventModel);

/// Whether the object is of the class of that name, or derives from it. Screens that another feature builds are known
/// by their names alone, and a class that the game does not have matches nothing.
bool IsOfClassNamed(const Base::Object& object, std::string_view className);

} // namespace TrackerHelper
} // namespace Halberd
