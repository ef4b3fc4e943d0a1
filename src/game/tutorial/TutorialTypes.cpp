/*
 * Registers the tutorial's classes with the type registry: the chain and the services first, then
 * trigger logics, actions and conditions, together with their bases and mocks. Chains ask for
 * logics by a name taken from the config, so the code that builds a chain does not mention the
 * logic classes, and this list is where they enter the registry. AsyncAction::Construct falls back
 * to TutorialRuntimeActionMock, with a warning, when it gets no logic for a name.
 */
#include "game/tutorial/TutorialTypes.h"

#include "game/tutorial/TutorialIgnoreComponent.h"
#include "game/tutorial/TutorialRuntimeChain.h"
#include "game/tutorial/actions/AsyncAction.h"
#include "game/tutorial/actions/FlowActionLogics.h"
#include "game/tutorial/actions/LoadoutActionLogics.h"
#include "game/tutorial/actions/StartBattleLogic.h"
#include "game/tutorial/actions/WaitActionLogics.h"
#include "game/tutorial/conditions/TutorialCondition.h"
#include "game/tutorial/service/TutorialPerformanceService.h"
#include "game/tutorial/service/TutorialService.h"
#include "game/tutorial/triggers/BattleTriggerLogics.h"
#include "game/tutorial/triggers/PrerequisiteTriggerLogics.h"
#include "game/tutorial/triggers/ProgressionTriggerLogics.h"
#include "game/tutorial/triggers/StateTriggerLogics.h"

namespace Halberd {

void RegisterTutorialTypes(TypeRegistry& types)
{
    types.Add<TutorialRuntimeChain>();
    types.Add<TutorialService, TutorialPerformanceService, TutorialIgnoreComponent>();
    types.Add<TutorialRuntimeTriggerBase, TutorialRuntimeTriggerMock, ChainCompletedLogic, PlayerStateLogic>();
    types.Add<ApplicationStateLogic, ScreenSequenceLogic, PopupLogic, UIElementActiveLogic>();
    types.Add<BattleStateLogic, BattleResultLogic, WaveLogic, SoldierCinematicLogic, OrderStateLogic,
              CombatStateLogic>();
    types.Add<PlayerEcoStateLogic, SoldierTriggerLogicBase, SoldierLevelLogic, SoldierRankLogic,
              SoldierGearGradeLogic>();
    types.Add<SoldierSelectedLogic, DragDropLogic, MissionSelectedLogic, EventMissionSelectedLogic>();
    types.Add<MissionUnlockedLogic, MissionMedalsEarnedLogic>();
    // AsyncAction and SyncAction are abstract bases; the mock stands in for an action type without
    // a logic and succeeds at once.
    types.Add<AsyncAction, SyncAction, TutorialRuntimeActionMock, MarkChainAsCompletedLogic>();
    types.Add<SaveTutorialProgressionLogic>();
    // These three leave pure virtual methods open and serve as bases for the waiting actions; they
    // cannot be created themselves.
    types.Add<EventDependentAction, NetworkDependentAction, SoldierAction>();
    types.Add<LevelUpSoldierLogic, TrainSoldierLogic, SoldierGearEquippedLogic, UpdateTrainingInfoLogic>();
    types.Add<ActivateSoldierLogic, TrainableInfoUpdatedLogic, BuySaleLogic, ClaimObjectiveRewardWaitLogic>();
    // LoadoutLogicBase supplies AddSoldierToLoadoutLogic and SetOrdersInLoadoutLogic with the
    // campaign loadout that they change.
    types
        .Add<DragSoldierLogic, DropSoldierLogic, LoadoutLogicBase, AddSoldierToLoadoutLogic, SetOrdersInLoadoutLogic>();
    types.Add<ApplicationWaitStateLogic, BlockUIWaitPopUpLogic, GoToStateLogic, OpenPopupLogic, SelectSoldierLogic>();
    types.Add<UnlockSoldierLogic, ShowDragTutorialLogic, MissionPrepareLogic, StartBattleLogic>();
    types.Add<TutorialCondition, TutorialConditionMock, CheckSoldierUnlockedLogic, CheckPlayerLevelReachedLogic>();
    types.Add<CheckSoldierTrainedLogic, CheckGearEquippedLogic, CheckSaleBoughtLogic,
              CheckObjectiveRewardClaimedLogic>();
    types.Add<CheckSoldierDroppedLogic, CheckStateReachedLogic>();
}

} // namespace Halberd
