/*
 * Puts the components of the PvP hub, together with PVPVictoryView, into the registry it is given,
 * in one pass and with no state kept here.
 */
#include "game/ui/pvp/PvpTypes.h"

#include "game/ui/pvp/PVPVictoryView.h"
#include "game/ui/pvp/PvpHubLeaderboardWidgets.h"
#include "game/ui/pvp/PvpHubSeasonProgressLine.h"
#include "game/ui/pvp/PvpHubView.h"
#include "game/ui/pvp/PvpHubWidgets.h"

namespace Halberd {

void RegisterPvpTypes(TypeRegistry& types)
{
    types.Add<PvpHubView>();
    // The three components that PvpHubWidgets.h declares go in with one call; a component added to
    // that header reaches the registry through this function when it is listed here too.
    types.Add<PvpHubSeasonObjectiveProgressWidget, PvpHubOrdinaryBoxItemProgressWidget, PvpHubOrdinaryBoxWidget>();
    types.Add<PvpHubProgressNodeBaseStatePopulator, PvpHubProgressNodeCurrentPopulator,
              PvpHubProgressNodeRankPopulator>();
    types.Add<PvpHubProgressNodeReachedPopulator, PvpHubProgressNodeUnreachedPopulator>();
    types.Add<PvpHubProgressNodePopulator>();
    types.Add<PvpHubProgressNodeWidget>();
    types.Add<PvpHubProgressLinePopulator>();
    types.Add<PvpHubProgressLineWidget>();
    types.Add<PvpHubProgressNodesPool>();
    types.Add<PvpHubProgressLinesPool>();
    types.Add<PvpHubSeasonProgressLine>();
    types.Add<PvpHubLeaderboardPopulator>();
    types.Add<PvpHubLeaderboardWidget>();
    types.Add<PvpHubLeaderboardUserPopulator, PvPSoldierPortraitWidget>();
    types.Add<PVPVictoryView>();
}

} // namespace Halberd
