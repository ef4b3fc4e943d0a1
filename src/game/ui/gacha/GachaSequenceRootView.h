#pragma once

#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/cameras/BaseCameraView.h"

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class CustomText;
class GachaSequenceService;
class PlayerSessionModel;
class SkipMotionButton;
class TutorialModel;
class UIModel;
enum class GachaState;

/// The view side of a crate's opening: it lends its object to the sequence as the root of the crate's scene, starts the
/// sequence on each entry into the sequence state, shows the tap hint and the skip button when the crate asks for them,
/// and once the crate has opened captures the screen for the next screens' backdrop and moves on to the soldiers that
/// it gave, or straight to its rewards.
class GachaSequenceRootView final : public VantorComplientView
{
    DECLARE_TYPE(GachaSequenceRootView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GachaSequenceRootView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void OnStateChanged(StateController* from, StateController& to);
    void CheckViewToActivate(const StateController* state);
    void StartSequence();
    void EnableSkipMotionButton(bool enable);
    void OnGachaStateChanged(GachaState gachaState, int unlockCount);
    void InputPressedHandler();
    void SkipMotionPressHandler(int state);
    void OnSequenceFinished(bool skip);
    Task<> WaitScreenShot();

    Handle<SceneObject> _root;
    Handle<SceneObject> _tapToOpen;
    Handle<CustomText> _tapToOpenText;
    Handle<SkipMotionButton> _skipMotion;

    Handle<GachaSequenceService> _gachaService;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<UIModel> _uiModel;
};

/// The camera of the crate's scene, which the sequence turns on by its kind.
class GachaCameraView final : public BaseCameraView
{
    DECLARE_TYPE(GachaCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<GachaCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::GACHA; }
};

} // namespace Halberd
