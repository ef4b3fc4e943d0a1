/*
 * Adds the five event UI types to the registry it is given; a type missing from these calls is not
 * registered by this function.
 */
#include "game/ui/events/EventsTypes.h"

#include "game/ui/events/CampaignInfoPopup.h"
#include "game/ui/events/EventCampaignChoiceView.h"
#include "game/ui/events/EventInfoView.h"
#include "game/ui/events/EventMissionChoiceView.h"
#include "game/ui/events/EventVictoryView.h"

namespace Halberd {

void RegisterEventsTypes(TypeRegistry& types)
{
    types.Add<EventCampaignChoiceView, CampaignInfoPopup, EventInfoView, EventVictoryView>();
    types.Add<EventMissionChoiceView>();
}

} // namespace Halberd
