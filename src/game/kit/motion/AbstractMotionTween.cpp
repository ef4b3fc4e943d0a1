/*
 * Runs a tween from request to finish. PlayForward and PlayBackward set the direction, and Play
 * enables the component, shows the starting end and notes the time. OnUpdate then waits out the
 * delay, moves _stepValue towards its end and hands it to SpecificUpdate, while
 * CheckEndOfAnimation decides whether to repeat, turn or stop. An enabled tween whose _isPlaying
 * is false is therefore waiting to move.
 */
#include "game/kit/motion/AbstractMotionTween.h"

#include "engine/loop/Time.h"
#include "game/kit/motion/AbstractMotionClipCollection.h"

namespace Halberd {

void AbstractMotionTween::Describe(TypeBuilder<AbstractMotionTween>& type)
{
    type.Field("curve", &Self::curve);
    type.Field("ignoreTimeScale", &Self::ignoreTimeScale);
}

void AbstractMotionTween::PlayForward(bool skipDelay)
{
    _isPlayingForward = true;
    Play(skipDelay);
}

void AbstractMotionTween::PlayBackward(bool skipDelay)
{
    _isPlayingForward = false;
    Play(skipDelay);
}

void AbstractMotionTween::Play(bool skipDelay)
{
    if (_isPlaying) {
        return;
    }
    SetEnabled(true);
    // A backward play starts at 1, but a double-sided tween starts at 0 in either case, so the
    // callback below goes by the step value and not by the direction asked for.
    ResetClip(_isPlayingForward);
    // NO_TIME is the lowest float, so the delay has passed by the next update.
    _startingTime = skipDelay ? NO_TIME : Time::Now();
    if (_stepValue == 0) {
        TriggerCallback(MotionCallBackType::BEGIN_FORWARD);
    }
}

void AbstractMotionTween::Pause(bool pause)
{
    SetEnabled(!pause);
    if (pause && _pausingTime == NO_TIME) {
        _pausingTime = Time::Now();
    } else if (!pause && _pausingTime != NO_TIME) {
        // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at
        // 20, it becomes 18, and 2 seconds still count as elapsed.
        _startingTime = Time::Now() - (_pausingTime - _startingTime);
        _pausingTime = NO_TIME;
    }
}

void AbstractMotionTween::Skip()
{
    if (!_isPlaying) {
        return;
    }
    // Worked out before ResetClip, which overwrites _isPlayingForward.
    const bool finishesForward = loopType == LoopType::BOUNCE || _isPlayingForward;
    ResetClip(loopType == LoopType::BOUNCE || !_isPlayingForward);
    if (finishesForward) {
        TriggerCallback(MotionCallBackType::FINISH_FORWARD);
    }
    SetEnabled(false);
    _isPlaying = false;
}

void AbstractMotionTween::ResetClip(bool resetToBegining)
{
    _isPlayingForward = resetToBegining || IsDoubleSided(loopType);
    _stepValue = _isPlayingForward ? 0 : 1;
    SpecificUpdate(_stepValue);
}

void AbstractMotionTween::PropagateModification()
{
    // Loops over a copy, so a parent may change the list meanwhile. Each parent is retimed before
    // its own parents, which read its duration.
    for (const Handle<AbstractMotionClipCollection>& parent : std::vector(_parentClips)) {
        if (parent) {
            parent->ResetClipCollection();
            parent->PropagateModification();
        }
    }
}

void AbstractMotionTween::CheckEndOfAnimation()
{
    // A tween that goes on is armed again by the next frame, since its start lies in the past.
    _isPlaying = false;
    if (loopType == LoopType::LOOP) {
        ResetClip(_isPlayingForward);
    } else if (loopType == LoopType::PING_PONG || (loopType == LoopType::BOUNCE && _isPlayingForward)) {
        _isPlayingForward = !_isPlayingForward;
    } else {
        SetEnabled(false);
        // A single backward play ends without a report, while a bounce reports once it is back at
        // 0.
        if (_isPlayingForward || loopType == LoopType::BOUNCE) {
            TriggerCallback(MotionCallBackType::FINISH_FORWARD);
        }
    }
}

void AbstractMotionTween::OnUpdate()
{
    if (!_isPlaying) {
        _isPlaying = Time::Now() >= _startingTime + delay;
        return;
    }

    const float end = _isPlayingForward ? 1 : 0;
    const float frameTime = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // At a duration of 2, a frame of 0.1 seconds moves the value by 0.05. A duration of 0 goes
    // straight to the end instead of dividing by it. The comparison below needs the value to land
    // exactly on the end.
    _stepValue = duration > 0 ? Math::MoveTowards(_stepValue, end, frameTime / duration) : end;
    if (_stepValue == end) {
        CheckEndOfAnimation();
    }
    // A callback raised at the end may have destroyed this tween.
    if (!IsExpired()) {
        SpecificUpdate(Math::Clamp01(_stepValue));
    }
}

} // namespace Halberd
