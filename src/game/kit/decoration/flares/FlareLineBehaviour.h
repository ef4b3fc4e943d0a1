/*
 * Declares a component that sends a flare along a line and can be restarted with fresh random
 * timing. It starts by itself through OnStart, and the restart is public so that the owner of the
 * motion can ask for another run. The tweens and their group are separate objects, reached through
 * handles.
 */
#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/PositionTweens.h"

namespace Halberd {

/// Slides a flare along a line, with curves and timing that are drawn anew at each restart.
class FlareLineBehaviour final : public Component
{
    DECLARE_TYPE(FlareLineBehaviour, Component);

public:
    static void Describe(TypeBuilder<FlareLineBehaviour>& type);

    void Initialize();
    void RestartMotionGroup();

private:
    void OnStart() override { Initialize(); }
    // Returns the base type, so that timing and curve are set the same way for either kind of
    // fade.
    AbstractMotionTween& Fade() const;

    Handle<SceneObject> _flareSceneObject;
    // Left empty, it becomes the component's own rectangle.
    Handle<RectTransform> _rootTransform;
    Handle<MotionGroup> _motionGroup;
    Handle<PositionMotionTween> _flarePositionMotionTween;
    Handle<AlphaMotionTween> _flareAlphaMotionTween;
    Handle<CanvasGroupMotionTween> _canvasGroupMotionTween;
    std::vector<Curve> _positionMotionCurves;
    std::vector<Curve> _alphaMotionCurves;
    float _forwardDuration = 0;
    float _randomDurationRange = 0;
    float _minimumDelay = 0;
    float _randomDelayRange = 0;
};

} // namespace Halberd
