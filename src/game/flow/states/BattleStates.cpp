/*
 * Moves the game into and out of a battle by swapping sets of scenes, and runs the phases in
 * between through a nested state machine. The battle and the manual set-up tool each fill that
 * machine in their constructor from the global SubStateLists, so sub-states registered after
 * construction are not picked up here. The result states share one constructor, and with it the
 * same two reward scenes.
 */
#include "game/flow/states/BattleStates.h"

#include "base/object/Global.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/ApplicationModel.h"
#include "game/flow/commands/BundleFetchingCommands.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/StateMarks.h"
#include "game/flow/states/SubStateLists.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

using namespace SceneHelper;

namespace {

/// Nothing to enter when no feature gave the state sub-states, as in the sandbox's battle.
void EnterFirstSubState(StateController& state)
{
    // front() on an empty list is undefined, hence the test. Otherwise the type listed first is
    // the phase entered.
    const TypeList subStates = state.SubStateMachine()->StateTypes();
    if (!subStates.empty()) {
        state.SubStateMachine()->SetState(*subStates.front(), true);
    }
}

} // namespace

void BattleState::Describe(TypeBuilder<BattleState>& type)
{
    type.Mark(AutoCleanUpStateAttribute{.waitForSceneUnload = true});
}

BattleState::BattleState()
{
    SetSubStateMachine(New<NestedStateMachine>());
    // In the sandbox the nested machine exists but stays empty, so OnEnter and OnExit can use it
    // without a null check.
    if (ApplicationModel::Mode() == ApplicationMode::SANDBOX) {
        return;
    }
    SubStateMachine()->CreateStates(Global<SubStateLists>().Of(TypeOf<BattleState>()));
}

void BattleState::OnEnter()
{
    // The first phase is entered before this method has asked for the battle's bundles or scenes.
    EnterFirstSubState(*this);
    Dispatch(RequireBattleBundlesCommand());
    Dispatch(LoadSceneCommand{.sceneNames = {GAMEPLAY_STORY_SCENE_NAME, IN_BATTLE__CINEMATIC_SCENE_NAME}});
    Dispatch(UnloadSceneCommand{.sceneNames = {HUB_SCREEN_2D_SCENE_NAME, HUB_SCREEN_3D_SCENE_NAME, HEADER_SCENE_NAME}});
}

void BattleState::OnExit()
{
    // The hub's scenes are asked for before the battle's are given up, and the active scene is
    // moved in between. HUB_CONTEXT_SCENE_NAME is in neither list, so nothing here loads or
    // unloads it.
    Dispatch(LoadSceneCommand{.sceneNames = {HUB_SCREEN_2D_SCENE_NAME, HUB_SCREEN_3D_SCENE_NAME, HEADER_SCENE_NAME}});
    Dispatch(SetActiveSceneCommand{.sceneName = HUB_CONTEXT_SCENE_NAME});
    Dispatch(UnloadSceneCommand{.sceneNames = {GAMEPLAY_STORY_SCENE_NAME, IN_BATTLE__CINEMATIC_SCENE_NAME}});
    SubStateMachine()->Reset();
}

QAToolState::QAToolState()
{
    SetSubStateMachine(New<NestedStateMachine>());
    SubStateMachine()->CreateStates(Global<SubStateLists>().Of(TypeOf<QAToolState>()));
}

// This class has no OnExit of its own to unload these scenes, so each entry asks for them again.
void QAToolState::OnEnter()
{
    Dispatch(LoadSceneCommand{.sceneNames = {MANUAL_SETUP_SCENE_NAME, GOD_MODE_SCENE_NAME}});
    Dispatch(SetActiveSceneCommand{.sceneName = MANUAL_SETUP_SCENE_NAME});
    // Back from a battle, the set-up state waits afresh for the next validation.
    SubStateMachine()->Reset();
    EnterFirstSubState(*this);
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
