/*
 * Makes the component classes of the battle results known to the type registry. It is one
 * function, which adds the classes in small groups to the registry it is given and keeps no state
 * of its own.
 */
#include "game/ui/results/ResultsTypes.h"

#include "game/ui/results/AbstractVictoryView.h"
#include "game/ui/results/GuildPvPRewardWidget.h"
#include "game/ui/results/PVEVictoryView.h"
#include "game/ui/results/PveVictoryRecapWidget.h"
#include "game/ui/results/PvpResultWidgets.h"
#include "game/ui/results/RankIcon3DView.h"
#include "game/ui/results/VictoryScreenWidget.h"
#include "game/ui/results/camera/MVPSoldierPreviewView.h"
#include "game/ui/results/camera/RewardCameraView.h"
#include "game/ui/results/chapters/ChapterRewardPopUp.h"
#include "game/ui/results/chapters/CompletionPanelWidget.h"
#include "game/ui/results/chapters/MilestoneRewardsPopup.h"
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"
#include "game/ui/results/objectives/ObjectiveWidgets.h"
#include "game/ui/results/recap/BattleRecapPopup.h"
#include "game/ui/results/recap/BattleRecapView.h"
#include "game/ui/results/recap/TeamBattleRecapWidget.h"

namespace Halberd {

// The classes are template arguments, so a new component needs both its header included above and
// a place in one of these lists.
void RegisterResultsTypes(TypeRegistry& types)
{
    types.Add<MissionObjectiveIconWidget, MissionObjectiveWidget, MissionObjectiveBigWidget>();
    types.Add<MissionObjectiveBiggerWidget, PvpObjectiveBiggerWidget>();
    types.Add<TeamBattleRecapRowWidget, TeamBattleRecapWidget, BattleRecapPopup, BattleRecapView>();
    types.Add<PveVictoryRecapWidget, GuildPvPRewardWidget, VictoryScreenWidget>();
    // These four share one header. VictoryBonusWidget is the row that
    // VictoryPointOnlyRewardsWidget makes from a template.
    types.Add<VictoryBonusWidget, VictoryPointOnlyRewardsWidget, PvPRankWidget, BonusMissionWidget>();
    types.Add<AbstractVictoryView, PVEVictoryView>();
    types.Add<RewardCameraView, MVPSoldierPreviewView>();
    types.Add<ObjectiveWidget, ObjectiveListWidget, ObjectiveScrollItem, ObjectiveGroupTileWidget>();
    types.Add<CompletionPanelWidget, ChapterRewardPopUp>();
    // RankIcon3DView is listed here, away from PvPRankWidget, which holds a handle to it.
    types.Add<MilestoneRewardsPopup, RankIcon3DView>();
}

} // namespace Halberd
