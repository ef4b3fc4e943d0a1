/*
 * Adds the battle HUD's components to the type registry that the caller passes in. It is one
 * straight run of Add calls without conditions, each taking a group of related classes as template
 * arguments, and it keeps no state of its own. The header only forward-declares TypeRegistry, so
 * callers do not pull in the long list of includes here.
 */
#include "game/ui/battle/BattleHudTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/ui/battle/CoverInfoWidget.h"
#include "game/ui/battle/ImpactFx.h"
#include "game/ui/battle/MuzzleFlashBehaviour.h"
#include "game/ui/battle/SoldierColorsComponent.h"
#include "game/ui/battle/TemplateSceneView.h"
#include "game/ui/battle/abilities/SoldierAbilityChannelBehaviour.h"
#include "game/ui/battle/abilities/SoldierAbilityGaugeBehaviour.h"
#include "game/ui/battle/abilities/SoldierAbilityTargetBehaviour.h"
#include "game/ui/battle/abilities/SoldierAbilityTargetView.h"
#include "game/ui/battle/abilities/SoldierActiveAbilityView.h"
#include "game/ui/battle/abilities/SoldierPassiveAbilityBehaviour.h"
#include "game/ui/battle/abilities/SoldierPassiveAbilityView.h"
#include "game/ui/battle/buffs/BuffStackBehaviour.h"
#include "game/ui/battle/buffs/BuffTravelingIconBehaviour.h"
#include "game/ui/battle/buffs/SoldierBuffDebuffBehaviour.h"
#include "game/ui/battle/buffs/SoldierBuffDebuffView.h"
#include "game/ui/battle/canvases/BillboardComponents.h"
#include "game/ui/battle/canvases/SoldierCanvasBehaviour.h"
#include "game/ui/battle/canvases/SoldierFitBehaviour.h"
#include "game/ui/battle/canvases/SoldierInfoBehaviour.h"
#include "game/ui/battle/canvases/SoldierInfoView.h"
#include "game/ui/battle/canvases/StandaloneSoldierCanvasesView.h"
#include "game/ui/battle/health/BossHealthBarView.h"
#include "game/ui/battle/health/HealthBarFeed.h"
#include "game/ui/battle/health/LifeBarComponent.h"
#include "game/ui/battle/health/SoldierHealthBarBehaviour.h"
#include "game/ui/battle/health/SoldierHealthBarView.h"
#include "game/ui/battle/indicators/IsTargetedBehaviour.h"
#include "game/ui/battle/indicators/IsTargetedView.h"
#include "game/ui/battle/indicators/SoldierReloadBehaviour.h"
#include "game/ui/battle/indicators/SoldierReloadView.h"
#include "game/ui/battle/mana/ManaView.h"
#include "game/ui/battle/numbers/DamageColumnSpacing.h"
#include "game/ui/battle/numbers/SoldierDamageBehaviour.h"
#include "game/ui/battle/numbers/SoldierDamageView.h"
#include "game/ui/battle/numbers/TextIndicatorComponents.h"
#include "game/ui/battle/orders/AbstractOrderButtonsView.h"
#include "game/ui/battle/orders/BattleOrderButton.h"
#include "game/ui/battle/orders/BattleOrderView.h"
#include "game/ui/battle/orders/LaunchOrderButton.h"
#include "game/ui/battle/orders/LaunchOrderView.h"
#include "game/ui/battle/orders/OrderCandidateBehaviours.h"
#include "game/ui/battle/orders/OrderCutoutMaskView.h"
#include "game/ui/battle/orders/OrderFxViews.h"
#include "game/ui/battle/orders/OrderPanelBehaviours.h"
#include "game/ui/battle/orders/OrderRefereeViews.h"
#include "game/ui/battle/orders/SoldierOrderButtonView.h"
#include "game/ui/battle/orders/SoldierOrderCandidateView.h"
#include "game/ui/battle/orders/SoldierOrdersView.h"
#include "game/ui/battle/orders/StartingOrderView.h"
#include "game/ui/battle/panels/BattleAudioViews.h"
#include "game/ui/battle/panels/BattlePlayerView.h"
#include "game/ui/battle/panels/BattleSwitches.h"
#include "game/ui/battle/panels/BattleTimerView.h"
#include "game/ui/battle/panels/GamePauseView.h"
#include "game/ui/battle/panels/TeamBonusBattleView.h"
#include "game/ui/battle/panels/WaveIndicatorView.h"
#include "game/ui/battle/panels/WaveScreenView.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "game/ui/battle/statuses/SoldierStatusBehaviour.h"
#include "game/ui/battle/statuses/SoldierStatusView.h"
#include "game/ui/battle/touch/MovePointBehaviour.h"
#include "game/ui/battle/touch/SoldierControlsBehaviour.h"
#include "game/ui/battle/touch/SoldierControlsView.h"
#include "game/ui/battle/touch/SoldierSelectionBehaviour.h"

namespace Halberd {

// To register another component here, include the header that declares it and name the class in
// one of these calls; the groups follow the parts of the HUD, so it belongs beside its relatives.
void RegisterBattleHudTypes(TypeRegistry& types)
{
    // CoverInfoWidget is a typical entry: a Component whose Describe lists its fields by name.
    types.Add<ImpactFx, MuzzleFlashBehaviour, SoldierColorsComponent, CoverInfoWidget>();
    types.Add<TemplateSceneView>();
    types.Add<ManaView, SoldierOrdersView, SoldierOrderButtonView>();
    types.Add<AbstractOrderButtonsView, BattleOrderView, LaunchOrderView, OrderCutoutMaskView>();
    types.Add<BattleOrderButton, LaunchOrderButton>();
    // StartingOrderView has an include of its own name, but the three behaviours beside it do not:
    // they come in through headers that declare several classes, so search for the class and not
    // for a file name.
    types.Add<StartingOrderView, StartingOrderBehaviour, OrderTacticBehaviour, OrderEfficiencyBehaviour>();
    types.Add<AbstractOrderRefereeView, OrderTacticView, OrderEfficiencyView>();
    // None of these views has a header named after it either.
    types.Add<FireSupportOrderView, FocusOrderView, HoldOrderView, EmpOrderView, AgainOrderView, SoldierDeathView>();
    types.Add<GamePauseView>();
    types.Add<BattleAudioClipView, BattleStateAudioClipView>();
    types.Add<BattleTimerView, WaveIndicatorView, WaveScreenView, BattlePlayerView>();
    types.Add<TeamBonusBattleView>();
    // The switches of the battle panel also lack headers of their own names.
    types.Add<SpeedUpBattleSwitcherView, AutoSwitcherView, ActionCamSwitcher, CameraSwitcherView>();
    types.Add<SoldierOrderCandidateView, SoldierOrderCandidateBehaviour, SoldierOrderReticleBehaviour>();
    // SoldierCanvasesView and StandaloneSoldierCanvasesView are two separate classes, and both
    // need their entry; only the second has an include of its own name.
    types.Add<AbstractSoldierView, SoldierCanvasBehaviour, SoldierCanvasesView, StandaloneSoldierCanvasesView>();
    types.Add<CameraBillboard, LookAt, CanvasCharacterComponent>();
    types.Add<SoldierFitBehaviour>();
    types.Add<SoldierInfoView, SoldierInfoBehaviour, SoldierNameView, SoldierNameBehaviour>();
    types.Add<SoldierPassiveAbilityView, SoldierPassiveAbilityBehaviour>();
    types.Add<SoldierAbilityTargetView, SoldierAbilityTargetBehaviour>();
    types.Add<SoldierActiveAbilityView, SoldierAbilityChannelBehaviour, SoldierAbilityGaugeBehaviour>();
    types.Add<SoldierBuffDebuffView, SoldierBuffDebuffBehaviour, BuffStackBehaviour, BuffTravelingIconBehaviour>();
    // Views and behaviours are separate types, so the health bars take two calls: the behaviours
    // here, the views and their helper components in the next. HealthBarBehaviour is listed in its
    // own right beside the soldier's and the boss's.
    types.Add<HealthBarBehaviour, SoldierHealthBarBehaviour, BossHealthBarBehaviour>();
    types.Add<SoldierHealthBarView, BossHealthBarView, LifeBarComponent, HealthBarFeed>();
    types.Add<IsTargetedView, IsTargetedBehaviour>();
    // ReloadComponent is a third type next to the view and the behaviour, and comes without an
    // include of its own name.
    types.Add<SoldierReloadView, SoldierReloadBehaviour, ReloadComponent>();
    types.Add<SoldierStatusView, SoldierStatusBehaviour>();
    types.Add<SoldierDamageView, SoldierDamageBehaviour, DamageColumnSpacing>();
    // The single indicator and its manager are distinct types whose names differ by one word; each
    // is registered.
    types.Add<TextIndicatorComponent, TextIndicatorManagerComponent>();
    types.Add<SoldierSelectionBehaviour, SoldierControlsBehaviour, SoldierControlsView, MovePointBehaviour>();
}

} // namespace Halberd
