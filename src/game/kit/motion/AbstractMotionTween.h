#pragma once

#include "base/math/Curve.h"
#include "game/kit/motion/AbstractMotionClip.h"

namespace Halberd {

/// A clip that moves its own progress as the frames pass. BEGIN_FORWARD is reported when a play is asked for, before
/// its delay, and FINISH_FORWARD before the last value is applied.
class AbstractMotionTween : public AbstractMotionClip
{
    DECLARE_TYPE(AbstractMotionTween, AbstractMotionClip);

public:
    static void Describe(TypeBuilder<AbstractMotionTween>& type);

    /// On a tween that is moving, these only change its direction.
    void PlayForward(bool skipDelay = false) override;
    void PlayBackward(bool skipDelay = false) override;
    virtual void Play(bool skipDelay);

    void Pause(bool pause) override;
    void Skip() override;

    /// Also sets the direction away from that end. A double-sided tween always goes to its beginning.
    void ResetClip(bool resetToBegining) override;
    void TriggerCallback(MotionCallBackType type) override { Callbacks(type).Raise(); }
    void PropagateModification() override;

    /// Eases the progress.
    Curve curve = Curve::Linear(0, 0, 1, 1);

    /// The delay is in game time all the same.
    bool ignoreTimeScale = false;

protected:
    virtual void CheckEndOfAnimation();

    /// The target if there is one, which else becomes the T on this object if there is one.
    template <class T>
    T* FindTarget(Handle<T>& target) const
    {
        if (!target) {
            target = GetComponent<T>();
        }
        return target.Get();
    }

    /// The same, but throws when there is neither.
    template <class T>
    T& Target(Handle<T>& target) const
    {
        FindTarget(target);
        return *target;
    }

    Transform& TargetTransform(Handle<SceneObject> target) const { return target ? target->transform : GetTransform(); }

    bool _isPlayingForward = true;
    float _stepValue = 0;

private:
    void OnUpdate() override;
};

/// Moves nothing: a wait within a sequence, or a moment whose callbacks start other work.
class DummyTween final : public AbstractMotionTween
{
    DECLARE_TYPE(DummyTween, AbstractMotionTween);

public:
    void SpecificUpdate(float) override {}
};

} // namespace Halberd
