/*
 * Holds what all clips share: the authored fields, the callbacks, and the links to the collections
 * that contain a clip. A clip keeps its parents so that a change in its timing can be passed
 * upwards.
 */
#include "game/kit/motion/AbstractMotionClip.h"

#include "base/containers/Lists.h"
#include "game/kit/motion/AbstractMotionClipCollection.h"

namespace Halberd {

void AbstractMotionClip::Describe(TypeBuilder<AbstractMotionClip>& type)
{
    type.Field("delay", &Self::delay);
    type.Field("duration", &Self::duration);
    type.Field("loopType", &Self::loopType);
    UIEvent<>::DescribeAs(type, "beginForward", &Self::_beginForward);
    UIEvent<>::DescribeAs(type, "finishForward", &Self::_finishForward);
    UIEvent<>::DescribeAs(type, "finishBackward", &Self::_finishBackward);
    // These two names lead to wrappers without a parameter, so a play started by name keeps its
    // delay.
    type.Method("PlayForward", &Self::PlayForwardAfterDelay);
    type.Method("PlayBackward", &Self::PlayBackwardAfterDelay);
    type.Method("Pause", &Self::Pause);
    type.Method("Skip", &Self::Skip);
    type.Method("ResetClip", &Self::ResetClip);
}

// A double-sided clip finishes where it began, at 0, and reports FINISH_BACKWARD; a one-sided clip
// finishes at 1.
void AbstractMotionClip::DoLastUpdate()
{
    const bool endsAtBeginning = IsDoubleSided(loopType);
    SpecificUpdate(endsAtBeginning ? 0 : 1);
    TriggerCallback(endsAtBeginning ? MotionCallBackType::FINISH_BACKWARD : MotionCallBackType::FINISH_FORWARD);
}

void AbstractMotionClip::TryInitializeAsCollection()
{
    if (auto* collection = Cast<AbstractMotionClipCollection>(this)) {
        collection->InitClipCollection();
    }
}

void AbstractMotionClip::RegisterParent(AbstractMotionClipCollection& parent)
{
    // A parent is listed once even if it holds the clip twice, so one removal is enough to drop
    // it.
    if (!Contains(_parentClips, &parent)) {
        _parentClips.emplace_back(&parent);
    }
}

void AbstractMotionClip::UnRegisterParent(AbstractMotionClipCollection& parent)
{
    RemoveFirst(_parentClips, &parent);
}

UIEvent<>& AbstractMotionClip::Callbacks(MotionCallBackType type)
{
    // The order must match MotionCallBackType, whose value is the index: BEGIN_BACKWARD is 2 and
    // picks _beginBackward.
    const std::array events = {&_beginForward, &_finishForward, &_beginBackward, &_finishBackward};
    return *At(events, static_cast<int>(type));
}

} // namespace Halberd
