/*
 * Adds the views, popups, widgets and pools of the deployment screens to the registry it is given.
 * The list is kept by hand: a type left out of it still compiles but isn't added here. Some types,
 * such as CycleOpponentWidget, have no include named after them, so finding their declaration
 * takes a search rather than a file name.
 */
#include "game/ui/deployment/DeploymentViewTypes.h"

#include "game/ui/deployment/ClickablePortraitWidget.h"
#include "game/ui/deployment/GatingTypeWidget.h"
#include "game/ui/deployment/OpponentWidgets.h"
#include "game/ui/deployment/PickSoldierSelectedWidget.h"
#include "game/ui/deployment/PickTeam3DView.h"
#include "game/ui/deployment/PickTeamOrderHoldFeedbackWidget.h"
#include "game/ui/deployment/PickTeamOrderView.h"
#include "game/ui/deployment/SoldierSelectionWidget.h"
#include "game/ui/deployment/SoldierTilesWidget.h"
#include "game/ui/deployment/TacticalDeployGridWidget.h"
#include "game/ui/deployment/TacticalDeployView.h"
#include "game/ui/deployment/TacticalSlotWidget.h"
#include "game/ui/deployment/TacticalThreatArrowWidget.h"
#include "game/ui/deployment/TeamDeploymentView.h"
#include "game/ui/deployment/TeamPowersWidget.h"
#include "game/ui/deployment/bonuses/TeamBonusPopup.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"
#include "game/ui/deployment/bonuses/TeamBonusesWidget.h"
#include "game/ui/deployment/grid/TacticalDeployWidgets.h"
#include "game/ui/deployment/grid/ThreatLineWidget.h"
#include "game/ui/deployment/info/DeploymentInfoWidgets.h"
#include "game/ui/deployment/info/EnemySoldierCollectionTileWidget.h"
#include "game/ui/deployment/info/EnemyTeamInfoPopup.h"
#include "game/ui/deployment/info/ThreatRulesPopup.h"
#include "game/ui/deployment/orders/OrderTacticWidgets.h"
#include "game/ui/deployment/orders/OrderTileWidget.h"
#include "game/ui/deployment/orders/OrdersWidget.h"
#include "game/ui/deployment/orders/PickOrderPopup.h"
#include "game/ui/deployment/orders/PickOrderTreeWidget.h"
#include "game/ui/deployment/simulation/SimulationPopup.h"
#include "game/ui/deployment/squad/GripPositionFeedbackWidget.h"
#include "game/ui/deployment/squad/SquadAbilitiesInfoPopup.h"
#include "game/ui/deployment/techs/BattleTechWidgets.h"
#include "game/ui/soldiers/SoldierPortraitWidget.h"

namespace Halberd {

// No include above is named after TypeRegistry, yet Add needs its full definition, which therefore
// arrives through one of the other headers. Trimming the includes can break this function even
// when each listed type is still declared.
void RegisterDeploymentViewTypes(TypeRegistry& types)
{
    types.Add<TeamDeploymentView, PickTeamOrderView, TeamPowersWidget, PickTeamOrderHoldFeedbackWidget>();
    // The tile and its pool are separate entries: each has its own DECLARE_TYPE, and naming the
    // pool doesn't name the tile it is built on.
    types.Add<SoldierSelectionWidget, ClickablePortraitWidget, ClickablePortraitPoolWidget>();
    types.Add<GatingTypeWidget, GatingTypeLineWidget, GatingTypeLinePoolWidget>();
    types.Add<OpponentInfoWidget, CycleOpponentWidget>();
    types.Add<SoldierTilesWidget, PickSoldierSelectedWidget, PickTeam3DView>();
    types.Add<TacticalDeployView, TacticalDeployGridWidget, TacticalSlotWidget, TacticalThreatArrowWidget>();
    // This type lives in the soldiers folder, not the deployment one, but is registered here.
    // ClickablePortraitWidget has a Required field of this type.
    types.Add<SoldierPortraitWidget>();
    types.Add<OrdersWidget, PickOrderPopup, PickOrderTreeWidget, OrderTileWidget>();
    types.Add<TeamBonusWidget, TeamBonusTierDescriptionWidget, TeamBonusIconWidget, TeamBonusBattleWidget>();
    types.Add<TeamBonusSoldierPortraitWidget, MinimalTeamBonusIconWidget, TeamBonusesWidget, TeamBonusPopup>();
    types.Add<SquadAbilitiesInfoPopup, GripPositionFeedbackWidget, GridPositionSlotFeedbackWidget>();
    types.Add<TacticalDeploySelectWaveWidget, TacticalDeploySoldierPointerWidget, ThreatLineWidget>();
    types.Add<EnemyTeamInfoPopup, EnemySoldierCollectionTileWidget>();
    // EnnemyTeamInfoWidget is spelt with a double n, unlike EnemyTeamInfoPopup in the call above,
    // so a search for one spelling misses the other. The name has to match the class as declared.
    types.Add<ThreatRulesPopup, DeploymentInfoButtonWidget, ThreatRuleWidget, EnnemyTeamInfoWidget>();
    types.Add<SimulationPopup, BattleTechInfoPopup, BattleTechTileWidget, BattleTechWidget>();
    types.Add<OrderTacticChoiceWidget, OrderTacticChoiceTacticWidget, OrderTacticPoolWidget, OrderTacticInGameWidget>();
}

} // namespace Halberd
