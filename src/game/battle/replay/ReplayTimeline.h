#pragma once

#include "base/object/Ref.h"
#include "base/signals/Signal.h"

#include <limits>

namespace Halberd {

/// Raised with a frame of the timeline.
using TimelineFrameEvent = Signal<int>;

/// Counts the rendered frames while it runs. The ceiling is the newest frame recorded, the current frame the one
/// being looked at; both count from the timeline's start.
class IReplayTimeline : public Object
{
public:
    virtual bool isRunning() const = 0;
    virtual void isRunning(bool value) = 0;
    virtual int previousFrameCount() const = 0;
    virtual int currentFrame() const = 0;
    virtual int ceilingFrame() const = 0;
    virtual void Initialize() = 0;

    /// Once a rendered frame, by whoever views the replay.
    virtual void Update() = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;

    /// Clamped to 0 .. the ceiling. A running timeline goes back to its ceiling at its next update.
    virtual void SetCurrentFrame(int value) = 0;

    TimelineFrameEvent currentFrameChanged;
    TimelineFrameEvent ceilingFrameUpdated;
};

class AbstractReplayTimeline : public IReplayTimeline
{
public:
    bool isRunning() const override { return _isRunning; }

    /// The frames rendered while it is stopped are not counted.
    void isRunning(bool value) override;
    int previousFrameCount() const override { return _previousFrameCount; }
    int currentFrame() const override { return _currentFrame; }
    int ceilingFrame() const override { return _ceilingFrame; }

    virtual void Start();
    void Update() override;
    void SetCurrentFrame(int value) override;
    void Reset() override;
    void Dispose() override;

protected:
    bool IsInited = false;

private:
    static constexpr int UNSET = std::numeric_limits<int>::min();

    bool _isRunning = false;
    int _ceilingFrame = UNSET;
    int _currentFrame = UNSET;
    int _previousFrameCount = UNSET;
};

} // namespace Halberd
