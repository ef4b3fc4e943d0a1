/*
 * Times clips that run side by side: each gets a window from its own delay, and the group lasts
 * until the latest window closes.
 */
#include "game/kit/motion/MotionGroup.h"

namespace Halberd {

void MotionGroup::Describe(TypeBuilder<MotionGroup>& type)
{
    type.Field("clips", &Self::clips);
}

void MotionGroup::InitClipCollection()
{
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    for (const Handle<AbstractMotionClip>& clip : clips) {
        RegisterClip(*clip);
    }
    ResetClipCollection();
}

void MotionGroup::ResetClipCollection()
{
    duration = 0;
    ForEachChild([this](MotionGroupChild& child) {
        // A nested collection must be built first, because its duration follows from its children.
        child.clip->TryInitializeAsCollection();
        child.start = child.clip->delay;
        child.end = child.start + child.clip->FullDuration();
        // Windows of 0 to 1 and 0.5 to 2.5 give 2.5.
        duration = std::max(duration, child.end);
    });
}

void MotionGroup::ResetClip(bool resetToBegining)
{
    InitClipCollection();
    WindowedMotionCollection::ResetClip(resetToBegining);
}

} // namespace Halberd
