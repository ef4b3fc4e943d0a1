/*
 * Turns the engine's running frame counter into replay frames that start at 0 and grow only while
 * the timeline runs.
 */
#include "game/battle/replay/ReplayTimeline.h"

#include "engine/loop/Time.h"

#include <algorithm>

namespace Halberd {

void AbstractReplayTimeline::isRunning(bool value)
{
    if (value == _isRunning) {
        return;
    }
    _previousFrameCount = Engine::Time::FrameCount();
    _isRunning = value;
}

void AbstractReplayTimeline::Start()
{
    Reset();
    _isRunning = true;
}

void AbstractReplayTimeline::Update()
{
    if (!_isRunning) {
        return;
    }
    const int frameCount = Engine::Time::FrameCount();
    // With the previous count at 100, a frame count of 103 lifts a ceiling of 5 to 8.
    _ceilingFrame += frameCount - _previousFrameCount;
    _currentFrame = _ceilingFrame;
    _previousFrameCount = frameCount;
    ceilingFrameUpdated.Execute(_ceilingFrame);
}

void AbstractReplayTimeline::SetCurrentFrame(int value)
{
    // std::clamp needs ordered bounds, and the ceiling is negative until the first Reset, so the
    // upper bound is held at 0 or more.
    _currentFrame = std::clamp(value, 0, std::max(_ceilingFrame, 0));
    currentFrameChanged.Execute(_currentFrame);
}

void AbstractReplayTimeline::Reset()
{
    _isRunning = false;
    _ceilingFrame = 0;
    _currentFrame = 0;
    _previousFrameCount = Engine::Time::FrameCount();
}

void AbstractReplayTimeline::Dispose()
{
    Reset();
    currentFrameChanged.Dispose();
    ceilingFrameUpdated.Dispose();
}

} // namespace Halberd
