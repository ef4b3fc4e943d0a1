/*
 * Writes the two team powers and plays the warning that goes with them. Refresh sets the texts and
 * passes the warning flag to PlayWarningMotion, which switches the optional objects and runs their
 * tweens. The slide runs between a resting and a hidden position, both measured from the scene on
 * first use.
 */
#include "game/ui/deployment/TeamPowersWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/data/deployment/MatchupData.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/PositionTweens.h"
#include "game/kit/motion/tweens/ShapeTweens.h"

namespace Halberd {

void TeamPowersWidget::Describe(TypeBuilder<TeamPowersWidget>& type)
{
    type.Field("teamPowerText", &Self::_teamPowerText).Required();
    type.Field("enemyPowerText", &Self::_enemyPowerText).Required();
    type.Field("enemyWarningSign", &Self::_enemyWarningSign);
    type.Field("warningBackground", &Self::_warningBackground);
    type.Field("warningBackgroundMotionTween", &Self::_warningBackgroundMotionTween);
    type.Field("squadPowerAlphaMotionTween", &Self::_squadPowerAlphaMotionTween);
    type.Field("warningIconScaleMotionTween", &Self::_warningIconScaleMotionTween);
}

void TeamPowersWidget::Refresh(const TeamPowersData& data)
{
    _teamPowerText->SetText(data.teamPowerText);
    _enemyPowerText->SetText(data.enemyPowerText);
    _enemyPowerText->SetColor(data.enemyPowerColor);
    PlayWarningMotion(data.isWarningSign);
}

void TeamPowersWidget::PlayWarningMotion(bool forward)
{
    if (_enemyWarningSign) {
        _enemyWarningSign->SetActive(forward);
    }
    // Without the background or its tween, the icon and alpha tweens are not played either.
    if (!_warningBackground || !_warningBackgroundMotionTween) {
        return;
    }
    _warningBackground->Owner().SetActive(forward);
    // The resting place has to be read before a slide moves the background, so this happens on the
    // first call, whichever direction that has.
    if (_warningBackgroundStartingPosition == Vector3() || _warningBackgroundHiddenPosition == Vector3()) {
        CapturePositions();
    }

    PositionMotionTween& slide = *_warningBackgroundMotionTween;
    if (forward) {
        // Both directions share this tween and play it forward, so its two ends are set again on
        // each call.
        slide.from = _warningBackgroundHiddenPosition;
        slide.to = _warningBackgroundStartingPosition;
        slide.PlayForward();
        if (_warningIconScaleMotionTween) {
            _warningIconScaleMotionTween->PlayForward();
        }
        if (_squadPowerAlphaMotionTween) {
            _squadPowerAlphaMotionTween->PlayForward();
        }
        return;
    }
    // The background is gone already; the slide only takes it back where the next warning starts from.
    slide.from = _warningBackgroundStartingPosition;
    slide.to = _warningBackgroundHiddenPosition;
    slide.PlayForward();
    if (_squadPowerAlphaMotionTween) {
        _squadPowerAlphaMotionTween->PlayBackward();
    }
}

void TeamPowersWidget::CapturePositions()
{
    const Vector3 resting = _warningBackground->Owner().transform.LocalPosition();
    _warningBackgroundStartingPosition = resting;
    // Hidden means one full width to the right: resting at x 100 with a width of 300 gives a
    // hidden x of 400.
    _warningBackgroundHiddenPosition = {resting.x + _warningBackground->LocalRect().width, resting.y, resting.z};
}

} // namespace Halberd
