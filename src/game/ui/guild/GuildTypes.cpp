/*
 * Adds the guild screens, popups and widgets to the type registry it is given, through one
 * function that takes the classes as template arguments. A new guild type needs its header
 * included here and its name in one of the Add calls.
 */
#include "game/ui/guild/GuildTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/ui/guild/GuildAdvancedSearch.h"
#include "game/ui/guild/GuildCreationPopup.h"
#include "game/ui/guild/GuildGatchaWidget.h"
#include "game/ui/guild/GuildHUBView.h"
#include "game/ui/guild/GuildHubCameraView.h"
#include "game/ui/guild/GuildHubWidgets.h"
#include "game/ui/guild/GuildInfoPopup.h"
#include "game/ui/guild/GuildInfoPopupSelectButton.h"
#include "game/ui/guild/GuildInfoView.h"
#include "game/ui/guild/GuildMailPopups.h"
#include "game/ui/guild/GuildMemberPopups.h"
#include "game/ui/guild/GuildMemberWidgets.h"
#include "game/ui/guild/GuildPortraitWidgets.h"
#include "game/ui/guild/GuildSelectionView.h"
#include "game/ui/guild/GuildTestView.h"
#include "game/ui/guild/GuildTileWidget.h"
#include "game/ui/guild/LoadingIconWidget.h"

namespace Halberd {

void RegisterGuildTypes(TypeRegistry& types)
{
    types.Add<GuildPortraitWidget, GuildPortraitListWidget, GuildPortraitPoolWidget, GuildCartoucheWidget>();
    types.Add<GuildBackgroundWidget, LoadingIconWidget>();
    types.Add<GuildMemberWidget, GuildMemberInfoWidget, SortingElement, GuildMemberStatsWidget>();
    types.Add<GuildMemberPromoteWidget, GuildMemberListWidget>();
    // The pool is listed beside the tile it holds, as a type of its own. GuildBackgroundContainer
    // has a Describe too but is not listed; it appears only as the element of a field of
    // GuildTileWidget.
    types.Add<GuildTileWidget, GuildTilePoolWidget, GuildAdvancedSearchPopup, GuildAdvancedSearchButtonWidget>();
    types.Add<GuildSelectionView, GuildCreationPopup>();
    types.Add<GuildHUBView, GuildHubCameraView, GuildInfoSmallView, SpawnInfoPopupWidget, GuildInfoPopup>();
    types.Add<GuildInfoView, GuildMemberManagementPopup, GuildLeaderLeavePromotePopup>();
    types.Add<GuildLeaderLeaveConfirmationPopup, GuildLeaderLeaveStandardInformativePopup, GuildMailPopup>();
    // The developer's screen is added under no condition, like the rest.
    types.Add<GuildTestView>();
    types.Add<GuildInfoPopupSelectButton, GuildGatchaWidget>();
}

} // namespace Halberd
