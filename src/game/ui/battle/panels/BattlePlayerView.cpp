/*
 * Shows or hides the battle interface from two sources, the application's current state and the
 * battle's state. Both change handlers ignore their arguments and call Refresh, which reads the
 * two sources afresh, so it doesn't matter which one changes first.
 */
#include "game/ui/battle/panels/BattlePlayerView.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"
#include "game/flow/states/BattleStates.h"

#include <array>

namespace Halberd {

namespace {

// A battle state missing from this list shows the interface, so a newly added state is visible
// unless it is listed here.
constexpr std::array HIDDEN_STATES{BattleStateType::OUTRO, BattleStateType::CLEAN, BattleStateType::BATTLE_END,
                                   BattleStateType::MANUAL_SETUP};

} // namespace

void BattlePlayerView::Describe(TypeBuilder<BattlePlayerView>& type)
{
    type.Field("_root", &Self::_root).Required();
    type.Field("_canvas", &Self::_canvas).Required();
}

void BattlePlayerView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    battleModel = GetTesselModel<BattleModel>(this);
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
    // Sets the visibility at once, before either source changes.
    Refresh();
}

void BattlePlayerView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (battleModel) {
        battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
}

void BattlePlayerView::OnApplicationStateChanged(StateController*, StateController&)
{
    Refresh();
}

void BattlePlayerView::OnBattleStateChanged(BattleStateType)
{
    Refresh();
}

void BattlePlayerView::Refresh()
{
    const Handle<StateController> state = StateMachine().CurrentState();
    // No current state counts as being outside the battle.
    const bool isInBattle = state && state->GetType().IsA(TypeOf<BattleState>());
    const bool isShown = isInBattle && !Contains(HIDDEN_STATES, battleModel->BattleState());
    _root->SetActive(isShown);
    _canvas->SetEnabled(isShown);
}

} // namespace Halberd
