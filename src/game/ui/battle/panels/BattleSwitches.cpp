/*
 * Four battle buttons share one pattern: bind the button on the switch's own object, dispatch a
 * command on each click, then fire the animator's trigger. The animator is told to flip, not which
 * look to take, so the views with an on/off setting flip once at start if it is already on and
 * once per change afterwards. Three views stop early, with nothing bound, while the forced
 * tutorial is incomplete. The action camera switch has no such check, and it also listens to the
 * speed and automatic mode events, either of which can turn it off.
 */
#include "game/ui/battle/panels/BattleSwitches.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/ability/AbilityCommands.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/presentation/scene-helpers/InteractableBehaviour.h"

namespace Halberd {

namespace {

/// Takes the button on the switch's own object and makes its normal state call `onClick`.
template <class Switch>
Handle<HB_BaseButton> BindButton(Switch& view, void (Switch::*onClick)(int))
{
    // The `template` keyword is needed because the type of `view` depends on `Switch`; without it
    // the `<` would be parsed as less-than.
    auto* button = view.Owner().template GetComponent<HB_BaseButton>();
    // Null is an accepted result: the switch then has no clicks to handle, and UnbindButton skips
    // it.
    if (!button) {
        return nullptr;
    }
    button->InitButton();
    button->SetState(ButtonStateEnum::NORMAL, {.callback = {&view, onClick}});
    button->ChangeState(ButtonStateEnum::NORMAL);
    return button;
}

// Takes back the same pair of object and method that BindButton registered, so both calls must
// name the same handler.
template <class Switch>
void UnbindButton(Switch& view, const Handle<HB_BaseButton>& button, void (Switch::*onClick)(int))
{
    if (button) {
        button->RemoveStateListener(ButtonStateEnum::NORMAL, {&view, onClick});
    }
}

// The trigger carries no direction, so callers must fire it exactly once per change of the
// setting. An extra call would leave the look opposite to the setting.
void Flip(const Handle<Engine::Animator>& animator)
{
    if (animator) {
        animator->SetTrigger(SWITCH_TRIGGER);
    }
}

} // namespace

void SpeedUpBattleSwitcherView::Describe(TypeBuilder<SpeedUpBattleSwitcherView>& type)
{
    type.Field("animator", &Self::animator).Required();
}

void SpeedUpBattleSwitcherView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    battleSoldiersModel = GetModel<BattleSoldiersModel>();
    tutorialModel = GetModel<TutorialModel>();
    // Leaving here keeps `button` null and sends no speed command, so a hidden switch has no
    // effect on the battle's speed.
    if (!tutorialModel->IsForcedTutorialComplete()) {
        Owner().SetActive(false);
        return;
    }
    const bool isX2 = BattleSoldiersModel::IsSpeedX2Enable();
    // Sent whether the stored value is on or off, so the battle receives the preference in both
    // cases.
    Dispatch(ModifySpeedFactorCommand{.isX2SpeedEnabled = isX2});
    button = BindButton(*this, &Self::OnClicked);
    // The off look is taken as the animator's starting one: on needs one flip, off needs none.
    if (isX2) {
        Flip(animator);
    }
}

void SpeedUpBattleSwitcherView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    UnbindButton(*this, button, &Self::OnClicked);
}

void SpeedUpBattleSwitcherView::OnClicked(int)
{
    // The view keeps no copy of the setting. It negates the value read at the moment of the click,
    // so a stored off sends true.
    Dispatch(ModifySpeedFactorCommand{.isX2SpeedEnabled = !BattleSoldiersModel::IsSpeedX2Enable()});
    Flip(animator);
}

void AutoSwitcherView::Describe(TypeBuilder<AutoSwitcherView>& type)
{
    type.Field("animator", &Self::animator).Required();
}

void AutoSwitcherView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    abilityModel = GetModel<AbilityModel>();
    tutorialModel = GetModel<TutorialModel>();
    if (!tutorialModel->IsForcedTutorialComplete()) {
        Owner().SetActive(false);
        return;
    }
    button = BindButton(*this, &Self::OnClicked);
    for (InteractableBehaviour* behaviour : animator->GetBehaviours<InteractableBehaviour>()) {
        // Unbinding first keeps a single binding if this hook meets the same behaviour again.
        behaviour->stateEnter.Unbind({this, &Self::OnInteractableStateEntered});
        behaviour->stateEnter.Bind({this, &Self::OnInteractableStateEntered});
    }
    // The behaviours are bound before this first flip, so the states entered because of it already
    // reach OnInteractableStateEntered.
    if (abilityModel->IsAutoMode()) {
        Flip(animator);
    }
}

void AutoSwitcherView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (animator) {
        for (InteractableBehaviour* behaviour : animator->GetBehaviours<InteractableBehaviour>()) {
            behaviour->stateEnter.Unbind({this, &Self::OnInteractableStateEntered});
        }
    }
    UnbindButton(*this, button, &Self::OnClicked);
}

void AutoSwitcherView::OnClicked(int)
{
    Dispatch(SwitchAutoModeCommand{.isAutoMode = !abilityModel->IsAutoMode(), .isForced = true});
    Flip(animator);
}

// Lets the animation decide when clicks are accepted: entering a state copies its flag to the
// button, so one with `interactable` false blocks clicks until a later state sets it to true.
void AutoSwitcherView::OnInteractableStateEntered(InteractableBehaviour& behaviour)
{
    if (button) {
        button->interactable = behaviour.interactable;
    }
}

void ActionCamSwitcher::Describe(TypeBuilder<ActionCamSwitcher>& type)
{
    type.Field("animator", &Self::animator).Required();
}

// This is a plain component, so models and commands go through GameAccessor rather than through a
// view base class.
void ActionCamSwitcher::OnStart()
{
    abilityModel = GameAccessor::GetModel<AbilityModel>();
    battlesSoldiersModel = GameAccessor::GetModel<BattleSoldiersModel>();
    btn = BindButton(*this, &Self::OnClicked);
    battlesSoldiersModel->onSpeedFactorChanged.Unbind({this, &Self::OnSpeedFactorChanged});
    battlesSoldiersModel->onSpeedFactorChanged.Bind({this, &Self::OnSpeedFactorChanged});
    abilityModel->autoModeChanged.Unbind({this, &Self::OnAutoModeChanged});
    abilityModel->autoModeChanged.Bind({this, &Self::OnAutoModeChanged});
    if (battlesSoldiersModel->isActionCamActivated) {
        Flip(animator);
    }
}

void ActionCamSwitcher::OnDestroy()
{
    if (battlesSoldiersModel) {
        battlesSoldiersModel->onSpeedFactorChanged.Unbind({this, &Self::OnSpeedFactorChanged});
    }
    if (abilityModel) {
        abilityModel->autoModeChanged.Unbind({this, &Self::OnAutoModeChanged});
    }
    UnbindButton(*this, btn, &Self::OnClicked);
}

void ActionCamSwitcher::OnClicked(int)
{
    const bool isOn = !battlesSoldiersModel->isActionCamActivated;
    GameAccessor::Dispatch(ActivateActionCameraCommand{.isActionCameraActivated = isOn});
    Flip(animator);
}

// A factor of 2 turns the camera off and a factor of 1 leaves it alone. Dropping back to 1 does
// not turn it on again.
void ActionCamSwitcher::OnSpeedFactorChanged()
{
    if (battlesSoldiersModel->CurrentSpeedFactor() > 1) {
        TurnOff();
    }
}

void ActionCamSwitcher::OnAutoModeChanged(bool isAutoMode, bool isForced)
{
    // Both flags are needed: automatic mode coming on without `isForced`, or going off with it,
    // leaves the camera as it is.
    if (isAutoMode && isForced) {
        TurnOff();
    }
}

void ActionCamSwitcher::TurnOff()
{
    // The flag is read before the command goes out, because the look must be judged by the setting
    // it still shows. The command is sent even when the camera is already off.
    if (battlesSoldiersModel->isActionCamActivated) {
        Flip(animator);
    }
    GameAccessor::Dispatch(ActivateActionCameraCommand{.isActionCameraActivated = false});
}

void CameraSwitcherView::Describe(TypeBuilder<CameraSwitcherView>& type)
{
    type.Field("animator", &Self::animator).Required();
}

void CameraSwitcherView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    tutorialModel = GetModel<TutorialModel>();
    if (!tutorialModel->IsForcedTutorialComplete()) {
        Owner().SetActive(false);
        return;
    }
    button = BindButton(*this, &Self::OnClicked);
}

void CameraSwitcherView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    UnbindButton(*this, button, &Self::OnClicked);
}

void CameraSwitcherView::OnClicked(int)
{
    // The request carries no target and there is no on/off setting behind it, so the look simply
    // alternates with each click.
    Dispatch(RequestCameraChangeCommand{});
    Flip(animator);
}

} // namespace Halberd
