/*
 * Answers from FrameTime whatever holds for a whole frame, and asks the Clock anew for the real
 * time and the dates. Now and Delta switch to the step's values while a fixed step runs, so the
 * same code can serve both kinds of update.
 */
#include "engine/loop/Time.h"

#include "base/object/Global.h"
#include "engine/loop/Clock.h"
#include "engine/loop/FrameTime.h"

#include <algorithm>

namespace Engine {

float Time::Now()
{
    const FrameTime& time = Global<FrameTime>();
    return static_cast<float>(time.isInFixedStep ? time.fixedTime : time.gameTime);
}

float Time::Delta()
{
    const FrameTime& time = Global<FrameTime>();
    return time.isInFixedStep ? FIXED_DELTA : time.delta;
}

float Time::UnscaledNow()
{
    return static_cast<float>(Global<FrameTime>().unscaledTime);
}

float Time::UnscaledDelta()
{
    return Global<FrameTime>().unscaledDelta;
}

double Time::RealTime()
{
    return Global<Clock>().RealTime();
}

int Time::FrameCount()
{
    return Global<FrameTime>().frameCount;
}

float Time::Scale()
{
    return Global<FrameTime>().scale;
}

void Time::SetScale(float scale)
{
    // At 0 game time stands still and no new fixed steps fall due; below 0 it would run backwards.
    Global<FrameTime>().scale = std::max(0.0f, scale);
}

int Time::CaptureFrameRate()
{
    return Global<FrameTime>().captureFrameRate;
}

void Time::SetCaptureFrameRate(int framesPerSecond)
{
    Global<FrameTime>().captureFrameRate = std::max(0, framesPerSecond);
}

DateTime Time::UtcNow()
{
    return Global<Clock>().UtcNow();
}

DateTime Time::LocalNow()
{
    return UtcNow().ToLocalTime();
}

// Taken from gameTime rather than Now(), which is a float and gives the step's time inside a fixed
// step.
WaitSeconds::WaitSeconds(float seconds) : _endTime(Global<FrameTime>().gameTime + seconds) {}

bool WaitSeconds::IsOver()
{
    return Global<FrameTime>().gameTime >= _endTime;
}

} // namespace Engine
