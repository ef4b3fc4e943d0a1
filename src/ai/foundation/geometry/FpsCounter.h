#pragma once

namespace Quillon {

/// Averages the frame rate over windows of half a second of real time.
class FpsCounter
{
public:
    /// Frames per real second.
    float Fps() const { return _fps * timeScale; }
    /// Sets the rate per scaled second that is reported until the next window ends.
    void SetFps(float fps) { _fps = fps; }

    /// Counts a frame whose duration is already multiplied by the time scale. A frame that took no time is ignored.
    void Update(float deltaTime);

    float timeScale = 1.0f;

private:
    static constexpr float UPDATE_INTERVAL = 0.5f;

    float _accum = 0.0f;
    int _frames = 0;
    float _timeLeft = UPDATE_INTERVAL;
    float _fps = 30.0f;
};

} // namespace Quillon
