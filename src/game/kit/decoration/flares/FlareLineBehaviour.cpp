/*
 * Fits a flare's path to the width of its root, then plays slide and fade together with random
 * curves and timing. Initialize sets the end points once and starts the first run;
 * RestartMotionGroup draws new values for a further run but keeps the path. A later change of
 * width therefore needs Initialize again.
 */
#include "game/kit/decoration/flares/FlareLineBehaviour.h"

#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/types/MathCodecs.h"
#include "base/types/Type.h"

namespace Halberd {

void FlareLineBehaviour::Describe(TypeBuilder<FlareLineBehaviour>& type)
{
    type.Field("flareSceneObject", &Self::_flareSceneObject).Required();
    type.Field("rootTransform", &Self::_rootTransform);
    type.Field("motionGroup", &Self::_motionGroup).Required();
    type.Field("flarePositionMotionTween", &Self::_flarePositionMotionTween).Required();
    type.Field("flareAlphaMotionTween", &Self::_flareAlphaMotionTween);
    type.Field("canvasGroupMotionTween", &Self::_canvasGroupMotionTween);
    type.Field("positionMotionCurves", &Self::_positionMotionCurves);
    type.Field("alphaMotionCurves", &Self::_alphaMotionCurves);
    type.Field("forwardDuration", &Self::_forwardDuration);
    type.Field("randomDurationRange", &Self::_randomDurationRange);
    type.Field("minimumDelay", &Self::_minimumDelay);
    type.Field("randomDelayRange", &Self::_randomDelayRange);
    type.Method("RestartMotionGroup", &Self::RestartMotionGroup);
}

void FlareLineBehaviour::Initialize()
{
    if (!_rootTransform) {
        _rootTransform = &RectTransform::Of(Owner());
    }
    _motionGroup->InitClipCollection();
    // Half the flare is kept clear at both ends so that it stays inside the line: a flare 40 wide
    // on a root 200 wide travels from x = 20 to 180.
    const float halfFlare = RectTransform::Of(*_flareSceneObject).Size().x / 2;
    const float y = _flareSceneObject->transform.LocalPosition().y;
    _flarePositionMotionTween->from = {halfFlare, y, 0};
    _flarePositionMotionTween->to = {_rootTransform->Size().x - halfFlare, y, 0};
    RestartMotionGroup();
}

void FlareLineBehaviour::RestartMotionGroup()
{
    Random& random = Global<Random>();
    // Both curve lists need at least one entry, since an index is drawn from each.
    _flarePositionMotionTween->curve = At(_positionMotionCurves, random.Range(0, Count(_positionMotionCurves)));
    // A duration of 2 with a range of 0.5 gives 1.5 to 2.5. Keep the range below the duration, or
    // the result can reach zero or less.
    const float duration = _forwardDuration + random.Range(-_randomDurationRange, _randomDurationRange);
    const float delay = _minimumDelay + random.Range(0.0f, _randomDelayRange);
    Fade().curve = At(_alphaMotionCurves, random.Range(0, Count(_alphaMotionCurves)));

    // Slide and fade share one duration and delay, so they start and end together.
    _flarePositionMotionTween->duration = Fade().duration = duration;
    _flarePositionMotionTween->delay = Fade().delay = delay;
    _motionGroup->ResetClipCollection();
    _motionGroup->PlayForward();
}

AbstractMotionTween& FlareLineBehaviour::Fade() const
{
    if (_flareAlphaMotionTween) {
        return *_flareAlphaMotionTween;
    }
    // Used only without an alpha tween, so one of the two has to be assigned.
    return *_canvasGroupMotionTween;
}

} // namespace Halberd
