#pragma once

#include "base/math/Curve.h"
#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Halberd {

class ColorMotionTween;
class CustomText;
class FillAmountMotionTween;
class MotionGroup;
class PlayerModel;
class PlayerPortraitFacade;
class PlayerPortraitWidget;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;

/// The panel of the level-up screen: the player's name and portrait over an experience gauge that fills up to the
/// old amount, on to the level change, and then to the new amount.
class PlayerDataShortWidget final : public Component
{
    DECLARE_TYPE(PlayerDataShortWidget, Component);

public:
    static void Describe(TypeBuilder<PlayerDataShortWidget>& type);

    void Initialize(PlayerModel& playerModel, PlayerProgressionModel& playerProgressionModel,
                    PlayerSessionModel& playerSessionModel, PvpModel& pvpModel);
    void UpdateData();
    void AppearanceAnimationStart();
    void StartTransitionOut();
    void SliderMotionStep1();
    void StopAllAnimations();

    /// The gauge's shares of the old and of the new level, each within 0 and 1.
    float OldAmountSlider() const { return _oldAmountSlider; }
    float NewAmountSlider() const { return _newAmountSlider; }
    float SecondStepDuration() const { return _secondStepDuration; }
    float ThirdStepDuration() const { return _thirdStepDuration; }

    /// Raised as the gauge reaches the level change, and at its end.
    Signal<> onGaugeLevelUp;
    Signal<> onGaugeAnimationFinish;

private:
    void UpdateLevels();
    void RefrehPlayerName();
    void SliderMotionStep2();
    void SliderMotionStep3();
    void SliderMotionFinished();

    Handle<CustomText> _playerName;
    Handle<PlayerPortraitWidget> _playerPortraitWidget;
    Handle<MotionGroup> _playerDataTransitionInGroup;
    Handle<MotionGroup> _playerDataTransitionOutGroup;
    float _firstPartDelay = 0.2f;
    float _firstPartDuration = 0.5f;
    float _secondPartDelay = 0.1f;
    float _secondPartDuration = 1;
    Curve _firstStepCurve = Curve::Linear(0, 0, 1, 1);
    Curve _secondStepCurve = Curve::Linear(0, 0, 1, 1);
    Curve _thirdStepCurve = Curve::Linear(0, 0, 1, 1);
    Handle<FillAmountMotionTween> _sliderMotion;
    Handle<ColorMotionTween> _sliderBackgroundGlow;

    Handle<PlayerModel> _playerModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Ref<PlayerPortraitFacade> _playerPortrait;
    float _oldAmountSlider = 0;
    float _newAmountSlider = 0;
    float _secondStepDuration = 0;
    float _thirdStepDuration = 0;
    int _oldPlayerLevel = 0;
    int _newPlayerLevel = 0;
    int _oldPlayerXp = 0;
    int _newPlayerXp = 0;
    int _oldPlayerXpCap = 0;
    int _newPlayerXpCap = 0;
};

} // namespace Halberd
