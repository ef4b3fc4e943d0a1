#pragma once

#include "engine/animation/AnimationName.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Animator;
}

namespace Halberd {

class AbilityModel;
class BattleSoldiersModel;
class HB_BaseButton;
class InteractableBehaviour;
class TutorialModel;

// The toggles of the battle screen. Each sits on a button whose animator flips between two looks on "Switch"; the
// setting itself lives in a model, and for the speed and automatic casting in the device's preferences too. All but
// the action camera's are hidden until the first, forced tutorial is complete.

/// The "Switch" trigger of the switches' animators.
inline constexpr Engine::AnimationName SWITCH_TRIGGER{"Switch"};

/// Doubles the battle's speed, and applies the stored speed to each new battle.
class SpeedUpBattleSwitcherView final : public VantorComplientView
{
    DECLARE_TYPE(SpeedUpBattleSwitcherView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SpeedUpBattleSwitcherView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnClicked(int state);

    Handle<Engine::Animator> animator;
    Handle<BattleSoldiersModel> battleSoldiersModel;
    Handle<TutorialModel> tutorialModel;
    Handle<HB_BaseButton> button;
};

/// Lets the player's soldiers cast their abilities by themselves.
class AutoSwitcherView final : public VantorComplientView
{
    DECLARE_TYPE(AutoSwitcherView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AutoSwitcherView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnClicked(int state);
    void OnInteractableStateEntered(InteractableBehaviour& behaviour);

    Handle<Engine::Animator> animator;
    Handle<AbilityModel> abilityModel;
    Handle<TutorialModel> tutorialModel;
    Handle<HB_BaseButton> button;
};

/// Turns the action camera on or off. It turns itself off when the player switches automatic casting on or the battle
/// speeds up.
class ActionCamSwitcher final : public Component
{
    DECLARE_TYPE(ActionCamSwitcher, Component);

public:
    static void Describe(TypeBuilder<ActionCamSwitcher>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnClicked(int state);
    void OnSpeedFactorChanged();
    void OnAutoModeChanged(bool isAutoMode, bool isForced);
    void TurnOff();

    Handle<Engine::Animator> animator;
    Handle<AbilityModel> abilityModel;
    Handle<BattleSoldiersModel> battlesSoldiersModel;
    Handle<HB_BaseButton> btn;
};

/// Asks the battle camera for its next main camera.
class CameraSwitcherView final : public VantorComplientView
{
    DECLARE_TYPE(CameraSwitcherView, VantorComplientView);

public:
    static void Describe(TypeBuilder<CameraSwitcherView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnClicked(int state);

    Handle<Engine::Animator> animator;
    Handle<TutorialModel> tutorialModel;
    Handle<HB_BaseButton> button;
};

} // namespace Halberd
