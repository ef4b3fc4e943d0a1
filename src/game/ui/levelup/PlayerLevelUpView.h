#pragma once

#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class CustomText;
class MotionGroup;
class PlayerDataShortWidget;
class PlayerModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class ProgressionService;
class PvpModel;
class SkipMotionButton;
class TutorialModel;

/// The ceremony of a new level: the player's panel fills its gauge across the change, the title shows as it passes
/// into the new level, and after a pause the timeline takes over. The player may skip to the timeline at any time.
class PlayerLevelUpView final : public VantorComplientView
{
    DECLARE_TYPE(PlayerLevelUpView, VantorComplientView);

public:
    static void Describe(TypeBuilder<PlayerLevelUpView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckViewActivate(const Vantor::StateController* state);
    void TransitionIn();
    void ShowTitle();
    void OnGaugeAnimationFinished();
    Task<> ExitAfterFreeze();
    void Exit();
    void OnBackgroundOutFinished();
    void GoToTimeline();
    void OnSkipClicked(int state);

    Handle<SceneObject> _root;
    Handle<CustomText> _levelUpText;
    Handle<PlayerDataShortWidget> _playerDataShort;
    Handle<MotionGroup> _backgroundTransitionInGroup;
    Handle<MotionGroup> _backgroundTransitionOutGroup;
    float _freezeTimeBeforeTransitionOut = 1;
    Handle<SkipMotionButton> _skipButton;

    Handle<PlayerModel> _playerModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ProgressionService> _progressionService;
    Handle<PvpModel> _pvpModel;
    Handle<TutorialModel> _tutorialModel;
    bool _hasLeft = false;
};

} // namespace Halberd
