#include "game/flow/states/BattleStates.h"

#include "framework/states/StateMachine.h"
#include "game/battle/states/ClosingBattleStates.h"
#include "game/battle/states/EndTransitionBattleState.h"
#include "game/battle/states/EndWaveBattleState.h"
#include "game/battle/states/IntroBattleStates.h"
#include "game/battle/states/ManualSetupBattleState.h"
#include "game/battle/states/OpeningBattleStates.h"
#include "game/battle/states/OutroBattleState.h"
#include "game/battle/states/SoldierSetupBattleState.h"
#include "game/battle/states/WaveBattleStates.h"
#include "game/battle/states/WaveStartBattleStates.h"
#include "game/data/application/ApplicationModel.h"
#include "game/flow/commands/BundleFetchingCommands.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/StateMarks.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

using namespace SceneHelper;

void BattleState::Describe(TypeBuilder<BattleState>& type)
{
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

BattleState::BattleState()
{
    SetSubStateMachine(New<NestedStateMachine>());
    if (ApplicationModel::Mode() == ApplicationMode::SANDBOX) {
        return;
    }
    SubStateMachine()->CreateStates(
        TypesOf<InitializeBattleState, ArenaSetupBattleState, SoldierSetupBattleState, StartTransitionBattleState,
                TransitionningBattleState, EndTransitionBattleState, CinematicBattleState, IntroBattleState,
                PreBattleStartState, BattleRunningBattleState, EndWaveBattleState, LastTutoBattleState,
                OutroBattleState, CleanBattleState, FinalizeBattleState>());
}

void BattleState::OnEnter()
{
    if (SubStateMachine()->FindState(&TypeOf<InitializeBattleState>())) {
        SubStateMachine()->SetState<InitializeBattleState>();
    }
    Dispatch(RequireBattleBundlesCommand());
    Dispatch(LoadSceneCommand{.sceneNames = {GAMEPLAY_STORY_SCENE_NAME, IN_BATTLE__CINEMATIC_SCENE_NAME}});
    Dispatch(UnloadSceneCommand{.sceneNames = {HUB_SCREEN_2D_SCENE_NAME, HUB_SCREEN_3D_SCENE_NAME, HEADER_SCENE_NAME}});
}

void BattleState::OnExit()
{
    Dispatch(LoadSceneCommand{.sceneNames = {HUB_SCREEN_2D_SCENE_NAME, HUB_SCREEN_3D_SCENE_NAME, HEADER_SCENE_NAME}});
    Dispatch(SetActiveSceneCommand{.sceneName = HUB_CONTEXT_SCENE_NAME});
    Dispatch(UnloadSceneCommand{.sceneNames = {GAMEPLAY_STORY_SCENE_NAME, IN_BATTLE__CINEMATIC_SCENE_NAME}});
    SubStateMachine()->Reset();
}

QAToolState::QAToolState()
{
    SetSubStateMachine(New<NestedStateMachine>());
    SubStateMachine()->CreateStates(TypesOf<ManualSetupBattleState>());
}

void QAToolState::OnEnter()
{
    Dispatch(LoadSceneCommand{.sceneNames = {MANUAL_SETUP_SCENE_NAME, GOD_MODE_SCENE_NAME}});
    Dispatch(SetActiveSceneCommand{.sceneName = MANUAL_SETUP_SCENE_NAME});
    // Back from a battle, the set-up state waits afresh for the next validation.
    SubStateMachine()->Reset();
    SubStateMachine()->SetState<ManualSetupBattleState>();
}

void BaseRewardBattleState::Describe(TypeBuilder<BaseRewardBattleState>& type)
{
    type.Mark(HeaderButtonsAttribute{HeaderButtonStatus::HIDDEN});
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

BaseRewardBattleState::BaseRewardBattleState() : ScreenState({REWARD_SCREEN_2D_SCENE_NAME, REWARD_SCREEN_3D_SCENE_NAME})
{
}

} // namespace Halberd
