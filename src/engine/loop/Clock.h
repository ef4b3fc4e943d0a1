#pragma once

#include "base/time/DateTime.h"

namespace Engine {

/// The source of all time. Game code reads it through Time.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Called as each frame begins.
    virtual void BeginFrame() {}

    /// Seconds since the start. Never goes back, and counts the time that the device slept.
    virtual double RealTime() const = 0;
    virtual DateTime UtcNow() const = 0;
};

/// The device's clocks.
class SystemClock final : public Clock
{
public:
    SystemClock();

    double RealTime() const override;
    DateTime UtcNow() const override;

private:
    double _startTime;
};

/// A clock on which every frame takes the same time, however fast it is computed, so that a run repeats exactly.
class VirtualClock final : public Clock
{
public:
    void BeginFrame() override { Advance(frameTime); }
    double RealTime() const override { return _realTime; }
    DateTime UtcNow() const override { return startUtc.AddSeconds(_realTime); }

    /// Lets time pass between two frames.
    void Advance(double seconds) { _realTime += seconds; }

    /// Seconds.
    double frameTime = 1.0 / 60;
    DateTime startUtc{2026, 3, 2, 12};

private:
    double _realTime = 0;
};

} // namespace Engine
