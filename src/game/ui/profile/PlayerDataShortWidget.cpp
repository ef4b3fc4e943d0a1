/*
 * Shows the player's name, portrait and level, and plays the experience gauge through a level-up.
 * Initialize must come first: it stores the models and builds the portrait facade that the other
 * methods use. UpdateData then reads the old and new levels and experience, which
 * SliderMotionStep1 turns into gauge shares. The three steps reuse one tween, each hooking the
 * next to its finish: up to the old share, on to full, then from empty to the new share.
 * onGaugeLevelUp fires as the third step begins and onGaugeAnimationFinish after it ends.
 */
#include "game/ui/profile/PlayerDataShortWidget.h"

#include "base/containers/Lists.h"
#include "base/types/MathCodecs.h"
#include "engine/scene/SceneObject.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/helpers/text/PlayerNames.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

namespace Halberd {
namespace {

/// Within 0 and 1; nothing of a level without a threshold.
float Share(int amount, int cap)
{
    if (cap <= 0) {
        return 0;
    }
    // The casts come before the division because whole numbers would give 0 for any amount below
    // the cap. 150 of 200 gives 0.75, and 250 of 200 gives 1.25, which is cut to 1.
    return std::clamp(static_cast<float>(amount) / static_cast<float>(cap), 0.0f, 1.0f);
}

} // namespace

void PlayerDataShortWidget::Describe(TypeBuilder<PlayerDataShortWidget>& type)
{
    // Of the scene parts only the portrait is required. The name, the two motion groups, the gauge
    // and its glow may be left out, so the methods test for them before use.
    type.Field("playerName", &Self::_playerName);
    type.Field("playerPortraitWidget", &Self::_playerPortraitWidget).Required();
    type.Field("playerDataTransitionInGroup", &Self::_playerDataTransitionInGroup);
    type.Field("playerDataTransitionOutGroup", &Self::_playerDataTransitionOutGroup);
    type.Field("firstPartDelay", &Self::_firstPartDelay);
    type.Field("firstPartDuration", &Self::_firstPartDuration);
    type.Field("secondPartDelay", &Self::_secondPartDelay);
    type.Field("secondPartDuration", &Self::_secondPartDuration);
    type.Field("firstStepCurve", &Self::_firstStepCurve);
    type.Field("secondStepCurve", &Self::_secondStepCurve);
    type.Field("thirdStepCurve", &Self::_thirdStepCurve);
    type.Field("sliderMotion", &Self::_sliderMotion);
    type.Field("sliderBackgroundGlow", &Self::_sliderBackgroundGlow);
}

void PlayerDataShortWidget::Initialize(PlayerModel& playerModel, PlayerProgressionModel& playerProgressionModel,
                                       PlayerSessionModel& playerSessionModel, PvpModel& pvpModel)
{
    _playerModel = &playerModel;
    _playerProgressionModel = &playerProgressionModel;
    _playerSessionModel = &playerSessionModel;
    // The groups' clip collections are set up here, ahead of the methods that play, reset or skip
    // them.
    for (const Handle<MotionGroup>& group : {_playerDataTransitionInGroup, _playerDataTransitionOutGroup}) {
        if (group) {
            group->InitClipCollection();
        }
    }
    _playerPortrait = New<PlayerPortraitFacade>(*_playerPortraitWidget, playerProgressionModel, pvpModel);
}

void PlayerDataShortWidget::UpdateData()
{
    // Must run before the portrait is set, since it writes the two levels passed on the next line.
    UpdateLevels();
    _playerPortrait->SetPlayerPortrait(_oldPlayerLevel, _newPlayerLevel);
    RefrehPlayerName();
}

void PlayerDataShortWidget::AppearanceAnimationStart()
{
    // An earlier StartTransitionOut may have left the exit group played, so it is reset before the
    // entrance starts.
    if (_playerDataTransitionOutGroup) {
        _playerDataTransitionOutGroup->ResetClip(true);
    }
    if (_playerDataTransitionInGroup) {
        _playerDataTransitionInGroup->PlayForward();
    }
    _playerPortrait->StartAppearanceAnimation();
}

void PlayerDataShortWidget::StartTransitionOut()
{
    if (_playerDataTransitionOutGroup) {
        _playerDataTransitionOutGroup->PlayForward();
    }
    _playerPortrait->StartEndingAnimation();
}

void PlayerDataShortWidget::StopAllAnimations()
{
    for (const Handle<MotionGroup>& group : {_playerDataTransitionInGroup, _playerDataTransitionOutGroup}) {
        if (group) {
            group->Skip();
        }
    }
    _playerPortrait->StopAllAnimations();
}

void PlayerDataShortWidget::UpdateLevels()
{
    const PlayerSessionModel& session = *_playerSessionModel;
    const PlayerProgressionModel& player = *_playerProgressionModel;
    _newPlayerLevel = player.playerLevel;
    // An old level of 0 means that the session has none recorded, and the level just below the
    // current one stands in: at level 8 the old level becomes 7.
    _oldPlayerLevel = session.oldPlayerLevel != 0 ? session.oldPlayerLevel : _newPlayerLevel - 1;
    _oldPlayerXp = session.oldPlayerXpAmount;
    _newPlayerXp = player.playerXp;
    _oldPlayerXpCap = _playerProgressionModel->LevelUpThreshold(_oldPlayerLevel);
    _newPlayerXpCap = _playerProgressionModel->LevelUpThreshold(_newPlayerLevel);
    // An old amount of 0 is taken as not recorded. The new amount and its cap then replace both
    // old values, so the two shares come out equal: 300 of 400 gives 0.75 for each. The old level
    // stays as it was set above.
    if (_oldPlayerXp == 0) {
        _oldPlayerXp = _newPlayerXp;
        _oldPlayerXpCap = _newPlayerXpCap;
    }
}

void PlayerDataShortWidget::RefrehPlayerName()
{
    if (_playerName) {
        _playerName->SetText(PlayerNames::Shown(_playerModel->username, _playerModel->hashtag));
    }
}

void PlayerDataShortWidget::SliderMotionStep1()
{
    _oldAmountSlider = Share(_oldPlayerXp, _oldPlayerXpCap);
    _newAmountSlider = Share(_newPlayerXp, _newPlayerXpCap);
    _secondStepDuration = _oldAmountSlider * _secondPartDuration;
    // The last fill takes its part of the full duration, so its average speed is the same for any
    // share: with a duration of 2 and a share of 0.25 it lasts 0.5.
    _thirdStepDuration = _secondPartDuration * _newAmountSlider;
    if (!_sliderMotion) {
        return;
    }
    FillAmountMotionTween& gauge = *_sliderMotion;
    gauge.from = 0;
    gauge.to = _oldAmountSlider;
    gauge.curve = _firstStepCurve;
    gauge.duration = _firstPartDuration;
    gauge.delay = _firstPartDelay;
    gauge.AddCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::SliderMotionStep2});
    gauge.PlayForward();
}

void PlayerDataShortWidget::SliderMotionStep2()
{
    if (_sliderBackgroundGlow) {
        // The glow spans the delay as well as the fill, so it lasts until the gauge is full: a
        // delay of 0.5 and a fill of 1 give 1.5.
        _sliderBackgroundGlow->duration = _secondStepDuration + _secondPartDelay;
    }
    if (!_sliderMotion) {
        return;
    }
    FillAmountMotionTween& gauge = *_sliderMotion;
    // The steps share one tween, so each removes its own callback first. Left in place, it would
    // run this step again when the next fill finishes.
    gauge.RemoveCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::SliderMotionStep2});
    if (_sliderBackgroundGlow) {
        _sliderBackgroundGlow->PlayForward();
    }
    gauge.from = _oldAmountSlider;
    gauge.to = 1;
    gauge.curve = _secondStepCurve;
    gauge.duration = _secondStepDuration;
    gauge.delay = _secondPartDelay;
    gauge.AddCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::SliderMotionStep3});
    gauge.PlayForward();
}

void PlayerDataShortWidget::SliderMotionStep3()
{
    // The gauge is full at this point, so the level text changes and listeners are told before the
    // gauge starts again from empty.
    _playerPortrait->StartLevelTextChangeAnimation();
    onGaugeLevelUp.Execute();
    if (!_sliderMotion) {
        return;
    }
    FillAmountMotionTween& gauge = *_sliderMotion;
    gauge.RemoveCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::SliderMotionStep3});
    gauge.from = 0;
    gauge.to = _newAmountSlider;
    gauge.curve = _thirdStepCurve;
    gauge.duration = _thirdStepDuration;
    gauge.delay = 0;
    gauge.AddCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::SliderMotionFinished});
    gauge.PlayForward();
}

void PlayerDataShortWidget::SliderMotionFinished()
{
    // Reached as the gauge's own callback, hence no test for a missing gauge. Removing the last
    // callback leaves the tween with none of this sequence's handlers, ready for another run from
    // the first step.
    _sliderMotion->RemoveCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::SliderMotionFinished});
    onGaugeAnimationFinish.Execute();
}

} // namespace Halberd
