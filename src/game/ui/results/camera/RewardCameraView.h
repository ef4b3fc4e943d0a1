#pragma once

#include "base/tasks/Task.h"
#include "game/ui/cameras/BaseCameraView.h"

namespace Engine {
class Animator;
struct AnimatorStateInfo;
} // namespace Engine

namespace Quillon {
class StateMachineWatcher;
} // namespace Quillon

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class BattleModel;
class SoldierConfig;
class UIModel;
class UISoldier;
class UISoldiersModel;

/// The camera behind the result screens. In a reward state it becomes the active camera, plays the camera move made
/// for the most valuable soldier, then the victory or the defeat trigger, and publishes each state that it enters.
class RewardCameraView final : public BaseCameraView
{
    DECLARE_TYPE(RewardCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<RewardCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::REWARD; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnApplicationStateChanged(StateController* from, StateController& to);
    void CheckViewUpdated(const StateController* state);
    void OnMVPSoldierNeededHandler(bool isNeeded);
    void OnSoldierPreviewReady(UISoldier& preview);
    void CameraAnimationEnter(Animator& animator, const AnimatorStateInfo& stateInfo);
    void UnbindWatcher();

    Handle<Animator> _animator;
    Handle<UISoldiersModel> uiSoldiersModel;
    Handle<BattleModel> _battleModel;
    Handle<UIModel> _uiModel;
    Handle<Quillon::StateMachineWatcher> _stateMachineWatcher;
    Ref<SoldierConfig> currentSoldier;
};

} // namespace Halberd
