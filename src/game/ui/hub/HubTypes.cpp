/*
 * Adds the view, widget and button types of the hub, and those of the header, to the registry it
 * is given.
 */
#include "game/ui/hub/HubTypes.h"

#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/header/HeaderView.h"
#include "game/ui/hub/HUBEntityButton.h"
#include "game/ui/hub/HUBView.h"
#include "game/ui/hub/HubCameraViews.h"
#include "game/ui/hub/HubEntityViews.h"
#include "game/ui/hub/HubModeEntityViews.h"
#include "game/ui/hub/HubSceneViews.h"

namespace Halberd {

// Add takes the types as template arguments, so a type listed here needs its header included
// above. How they are split over the calls is a matter of reading only.
void RegisterHubTypes(TypeRegistry& types)
{
    types.Add<HUBView, HubCampaignCompletionWidget>();
    types.Add<CampaignHUBEntityView, StoreHUBEntityView, GachaHUBEntityView, GuildHUBEntityView>();
    types.Add<ComingSoonHUBEntityView, CyclicShopHUBEntityView>();
    types.Add<EventHUBEntityView, DailyOpsHUBEntityView, PVPHUBEntityView>();
    types.Add<HubCameraView, MenuCameraView, HubContextBackgroundView, HubEntriesView, ClockView>();
    types.Add<HeaderView, CurrencyWidget, EnergyRefreshWidget, HeaderCurrencyWidget, HeaderTilePoolWidget>();
    types.Add<HUBEntityButton>();
}

} // namespace Halberd
