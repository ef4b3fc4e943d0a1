/*
 * Takes the mean of the single frames' rates, and publishes it when the window's real time has run
 * out.
 */
#include "ai/foundation/geometry/FpsCounter.h"

#include <algorithm>

namespace Quillon {

void FpsCounter::Update(float deltaTime)
{
    if (deltaTime <= 0.0f || timeScale <= 0.0f) {
        return;
    }
    _timeLeft -= deltaTime / timeScale;
    _accum += 1.0f / deltaTime;
    ++_frames;
    if (_timeLeft >= 0.0f) {
        return;
    }
    _fps = std::max(_accum / static_cast<float>(_frames), 1.0f);
    _accum = 0.0f;
    _frames = 0;
    // Adding instead of assigning carries the overshoot into the next window.
    _timeLeft += UPDATE_INTERVAL;
}

} // namespace Quillon
