/*
 * Hands the guild war's screens, popups and widgets to the type registry in groups of a few
 * classes per call, and keeps no state of its own.
 */
#include "game/ui/guild-war/GuildWarTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/ui/gacha/AbstractRewardGachaView.h"
#include "game/ui/guild-war/AssignementUnlockPopup.h"
#include "game/ui/guild-war/GPVPBattleTileWidget.h"
#include "game/ui/guild-war/GPVPEnlistmentMissionChoiceView.h"
#include "game/ui/guild-war/GPVPEnlistmentTile.h"
#include "game/ui/guild-war/GPVPEnlistmentView.h"
#include "game/ui/guild-war/GuildEnlistmentCollectionTileWidget.h"
#include "game/ui/guild-war/GuildEnlistmentCollectionView.h"
#include "game/ui/guild-war/GuildEnlistmentPopup.h"
#include "game/ui/guild-war/GuildPVPButtonWidget.h"
#include "game/ui/guild-war/GuildRewardGachaView.h"
#include "game/ui/guild-war/GuildTokenWidget.h"
#include "game/ui/guild-war/GuildVictoryView.h"
#include "game/ui/guild-war/GuildWarBattleInfoPopup.h"
#include "game/ui/guild-war/GuildWarChoiceView.h"
#include "game/ui/guild-war/GuildWarHeaderView.h"
#include "game/ui/guild-war/GuildWarPanelWidgets.h"
#include "game/ui/guild-war/GuildWarProgressionPopup.h"
#include "game/ui/guild-war/SeasonView.h"
#include "game/ui/guild-war/TerritoryWarPhaseViews.h"
#include "game/ui/guild-war/TerritoryWarView.h"
#include "game/ui/guild-war/WarRequirementWidget.h"

namespace Halberd {

// The classes are named as template arguments, so a new one needs both its header among the
// includes above and an entry in one of these calls.
void RegisterGuildWarTypes(TypeRegistry& types)
{
    types.Add<WarRequirementWidget, GuildPVPButtonWidget>();
    types.Add<BaseWarPhaseView, TerritoryWarDefaultPhaseView, TerritoryWarEnlistmentPhaseView>();
    types.Add<TerritoryWarMatchmakingPhaseView, TerritoryWarAssaultPhaseView, TerritoryWarView>();
    types.Add<AssaultProgressionOverviewWidget, WarChoiceGuildPanelWidget, GuildWarChoiceView>();
    // Parts are listed ahead of what holds them: the line widget keeps handles to battle widgets,
    // the pool is a TilePoolWidget of lines, and the popup in the next call holds the pool.
    types.Add<GuildWarProgressionBattleWidget, GuildWarProgressionLineWidget, GuildWarProgressionLinePoolWidget>();
    types.Add<GuildWarProgressionPopup, GPVPBattleTileWidget, GuildWarBattleInfoPopup>();
    types.Add<GuildTokenWidget, GPVPEnlistmentTile, GPVPEnlistmentTilePoolWidget, GPVPEnlistmentView>();
    types.Add<GuildWarHeaderView, AssignementUnlockPopup, GPVPEnlistmentMissionChoiceView>();
    types.Add<GuildVictoryView>();
    types.Add<GuildEnlistmentCollectionTileWidget, GuildEnlistmentCollectionTilePoolWidget,
              GuildEnlistmentCollectionView>();
    // AbstractRewardGachaView has its header in the gacha folder but is registered here, next to
    // GuildRewardGachaView. Look here before adding it to another folder's registration.
    types.Add<SeasonView, AbstractRewardGachaView, GuildRewardGachaView>();
    types.Add<GuildEnlistmentProgressionLineWidget, GuildEnlistmentProgressionLinePoolWidget, GuildEnlistmentPopup>();
}

} // namespace Halberd
