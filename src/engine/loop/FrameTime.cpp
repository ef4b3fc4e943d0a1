/*
 * Advances game time by the scaled frame length, then lets fixed time catch up in whole steps.
 */
#include "engine/loop/FrameTime.h"

#include "engine/loop/Time.h"

#include <algorithm>

namespace Engine {

void FrameTime::BeginFrame(double realTime)
{
    ++frameCount;
    unscaledDelta = static_cast<float>(realTime - unscaledTime);
    unscaledTime = realTime;
    const float frame =
        captureFrameRate > 0 ? 1.0f / static_cast<float>(captureFrameRate) : std::min(unscaledDelta, Time::MAX_DELTA);
    delta = frame * scale;
    gameTime += delta;
}

bool FrameTime::BeginFixedStep()
{
    // The rest carries over: 0.05 s of game time from 0 gives two steps and leaves about 0.01 s
    // for later frames.
    isInFixedStep = fixedTime + Time::FIXED_DELTA <= gameTime;
    if (isInFixedStep) {
        fixedTime += Time::FIXED_DELTA;
    }
    return isInFixedStep;
}

} // namespace Engine
