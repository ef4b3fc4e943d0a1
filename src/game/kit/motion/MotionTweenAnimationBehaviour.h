#pragma once

#include "base/containers/Lists.h"
#include "game/kit/motion/AbstractMotionTween.h"

namespace Halberd {

/// Lets an animation event or an authored listener play one of a list of tweens.
class MotionTweenAnimationBehaviour final : public Component
{
    DECLARE_TYPE(MotionTweenAnimationBehaviour, Component);

public:
    static void Describe(TypeBuilder<MotionTweenAnimationBehaviour>& type)
    {
        type.Field("motionTween", &Self::_motionTween);
        type.Method("PlayForwardMotionTween", &Self::PlayForwardMotionTween);
    }

    void PlayForwardMotionTween(int index) { At(_motionTween, index)->PlayForward(); }

private:
    std::vector<Handle<AbstractMotionTween>> _motionTween;
};

} // namespace Halberd
