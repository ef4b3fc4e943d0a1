/*
 * Translates the time of a collection into the progress and callbacks of one clip. UpdateChild
 * picks the one-sided or double-sided rule, which ends in Show inside the window or Leave outside
 * it. Both compare against _childState, so that a crossing is reported once and not in each frame.
 */
#include "game/kit/motion/MotionGroupChild.h"

namespace Halberd {

void MotionGroupChild::ResetChildState(bool resetToBegining)
{
    _childState = resetToBegining ? ChildState::PRE_DELAY : ChildState::POST_DELAY;
    if (resetToBegining && clip) {
        clip->TriggerCallback(MotionCallBackType::BEGIN_FORWARD);
    }
}

void MotionGroupChild::UpdateChild(float realTime, float totalDuration)
{
    if (!clip) {
        return;
    }
    const float lastTime = IsInfinite(clip->loopType) ? totalDuration : end;
    if (IsDoubleSided(clip->loopType)) {
        UpdateDoubleSided(realTime, lastTime);
    } else {
        UpdateOneSided(realTime, lastTime);
    }
}

void MotionGroupChild::UpdateOneSided(float realTime, float lastTime)
{
    const bool isOnce = clip->loopType == LoopType::ONCE;
    const float elapsed = realTime - start;

    // A clip without length has ended as soon as its moment has come, also at the very end of the collection.
    const bool isOver = realTime >= lastTime && (elapsed > 0 || realTime > 0);
    // Tested before the delay, because a clip of no length that starts at 2 has an elapsed time of
    // 0 when the collection reaches 2. At time 0 nothing is over yet.
    if (isOver) {
        Leave(ChildState::POST_DELAY, 1, isOnce);
    } else if (elapsed <= 0) {
        Leave(ChildState::PRE_DELAY, 0, false);
    } else if (clip->duration > 0) {
        // A loop wraps: 2.25 seconds into a clip of 1 second shows 0.25.
        Show((isOnce ? elapsed : std::fmod(elapsed, clip->duration)) / clip->duration, true);
    }
}

void MotionGroupChild::UpdateDoubleSided(float realTime, float lastTime)
{
    const bool isBounce = clip->loopType == LoopType::BOUNCE;
    const float elapsed = realTime - start;
    if (elapsed > 0 && realTime < lastTime && clip->duration > 0) {
        const float passes = std::fmod(elapsed / clip->duration, 2.0f);
        // The second pass runs back, so 1.25 passes show 0.75. A bounce entered during its way
        // back, as when the collection runs backward, does not report a beginning.
        Show(passes < 1 ? passes : 2 - passes, passes < 1 || !isBounce);
    } else if (_childState == ChildState::PLAYING) {
        // Its value is 0 at both ends of the window, so one state serves for before and after.
        Leave(ChildState::PRE_DELAY, 0, isBounce);
    }
}

void MotionGroupChild::Show(float value, bool reportsBeginning)
{
    clip->SpecificUpdate(value);
    const bool hasBegun = std::exchange(_childState, ChildState::PLAYING) == ChildState::PRE_DELAY;
    // The clip is checked again because applying the value may have destroyed it.
    if (hasBegun && reportsBeginning && clip) {
        clip->TriggerCallback(MotionCallBackType::BEGIN_FORWARD);
    }
}

void MotionGroupChild::Leave(ChildState state, float value, bool reportsFinish)
{
    // Outside the window the value is applied only on arrival, and later frames leave the target
    // alone.
    if (std::exchange(_childState, state) == state) {
        return;
    }
    clip->SpecificUpdate(value);
    if (reportsFinish && clip) {
        clip->TriggerCallback(MotionCallBackType::FINISH_FORWARD);
    }
}

} // namespace Halberd
