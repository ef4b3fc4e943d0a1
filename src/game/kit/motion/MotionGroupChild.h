#pragma once

#include "game/kit/motion/AbstractMotionClip.h"

namespace Halberd {

enum class ChildState
{
    PRE_DELAY,
    PLAYING,
    POST_DELAY
};

/// One clip's window within the time of a group or a sequence. A destroyed clip is passed over.
class MotionGroupChild final : public Object
{
public:
    explicit MotionGroupChild(AbstractMotionClip& childClip) : clip(&childClip) {}

    /// Reports BEGIN_FORWARD when reset to the beginning.
    void ResetChildState(bool resetToBegining);

    /// Both are seconds of the collection. An infinite clip repeats until the collection ends.
    void UpdateChild(float realTime, float totalDuration);

    const Handle<AbstractMotionClip> clip;

    /// Seconds of the collection.
    float start = 0;
    float end = 0;

private:
    void UpdateOneSided(float realTime, float lastTime);
    void UpdateDoubleSided(float realTime, float lastTime);
    void Show(float value, bool reportsBeginning);
    void Leave(ChildState state, float value, bool reportsFinish);

    ChildState _childState = ChildState::PRE_DELAY;
};

} // namespace Halberd
