#pragma once

#include "base/tasks/Routine.h"
#include "base/time/DateTime.h"

/// The engine's times, in seconds. All but the real time and the dates stand still during a frame.
namespace Engine::Time {

/// The length of a fixed step, in game time.
constexpr float FIXED_DELTA = 0.02f;

/// A longer frame counts as this long in game time, so that a stall does not make the game leap.
constexpr float MAX_DELTA = 1.0f / 3;

/// Game time, which runs at Scale(). Within a fixed step, the step's own time and length.
float Now();
float Delta();

/// The real time at which the frame began, and the real time since the frame before.
float UnscaledNow();
float UnscaledDelta();

/// Since the start of the program.
double RealTime();

/// The first frame is 1.
int FrameCount();

/// A new scale holds from the next frame on. A negative one counts as 0.
float Scale();
void SetScale(float scale);

/// Frames per second of game time, whatever the real time, for a capture; 0, the default, follows the real time.
int CaptureFrameRate();
void SetCaptureFrameRate(int framesPerSecond);

DateTime UtcNow();
DateTime LocalNow();

} // namespace Engine::Time

namespace Engine {

/// Waits for game time to pass, and for one frame at least.
class WaitSeconds final : public Wait
{
public:
    explicit WaitSeconds(float seconds);
    bool IsOver() override;

private:
    double _endTime;
};

/// Waits for real time to pass, and for one frame at least.
class WaitRealSeconds final : public Wait
{
public:
    explicit WaitRealSeconds(float seconds) : _endTime(Time::RealTime() + seconds) {}
    bool IsOver() override { return Time::RealTime() >= _endTime; }

private:
    double _endTime;
};

} // namespace Engine
