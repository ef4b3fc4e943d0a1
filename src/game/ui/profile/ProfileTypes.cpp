/*
 * Adds the component types of the player profile to a type registry in one call: the portrait and
 * cartouche widgets, the statistics lines, the collection tiles with their pools, the views, the
 * popups and the account widget.
 */
#include "game/ui/profile/ProfileTypes.h"

#include "game/ui/profile/AccountProfileWidget.h"
#include "game/ui/profile/AnotherUserPlayerProfilePopup.h"
#include "game/ui/profile/PlayerCartoucheWidget.h"
#include "game/ui/profile/PlayerDataShortWidget.h"
#include "game/ui/profile/PlayerDataView.h"
#include "game/ui/profile/PlayerPortraitWidget.h"
#include "game/ui/profile/PlayerProfileOverviewWidget.h"
#include "game/ui/profile/PlayerProfileView.h"
#include "game/ui/profile/PortraitTileWidgets.h"
#include "game/ui/profile/ProfileStatsWidgets.h"
#include "game/ui/profile/SelectPortraitPopup.h"

namespace Halberd {

void RegisterProfileTypes(TypeRegistry& types)
{
    types.Add<PlayerPortraitWidget, PlayerDataShortWidget, PlayerCartoucheWidget, PlayerDataView>();
    // The guild's line derives from the game mode's, yet both are registered in their own right,
    // with the base class first in the list.
    types.Add<PlayerProfileGameModeStatsWithRatingWidget, PlayerProfileGuildModeStatsWidget>();
    types.Add<PlayerProfileCampaignModeStatsWidget, PlayerProfileCampaignProgressionItemWidget>();
    types.Add<PlayerProfileSoildersCollectionItemTileWidget, PlayerProfileSoildersCollectionTilePoolWidget>();
    types.Add<PlayerProfilePortraitsCollectionItemTileWidget, PlayerProfilePortraitsCollectionTilePoolWidget>();
    types.Add<PlayerProfileOverviewWidget, PlayerProfileView, AnotherUserPlayerProfilePopup, SelectPortraitPopup>();
    types.Add<AccountProfileWidget>();
}

} // namespace Halberd
