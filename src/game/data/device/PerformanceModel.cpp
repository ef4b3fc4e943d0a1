/*
 * Gathers, frame by frame, how far the rate strays from the average, and turns the counts into a
 * percentage.
 */
#include "game/data/device/PerformanceModel.h"

#include <algorithm>
#include <cstdlib>

namespace Halberd {

void PerformanceModel::StabilityData::Update(int fps, int averageFps)
{
    delta = fps - averageFps;
    ++frameQuantity;
    maxNegDelta = std::min(maxNegDelta, delta);
    maxPosDelta = std::max(maxPosDelta, delta);
    // With an average of 60, rates of 59 to 61 are stable and 58 is not.
    if (std::abs(delta) > STABILITY_TOLERANCE) {
        ++nonStableFrameQuantity;
    }
}

int PerformanceModel::StabilityData::StabilityPercentage() const
{
    if (frameQuantity == 0) {
        return 100;
    }
    // The cast cuts the fraction off: 3 unstable frames of 200 give 98.5, and so 98.
    return static_cast<int>(100 - 100.0 * nonStableFrameQuantity / frameQuantity);
}

// The current rates and those of the tutorial stay.
void PerformanceModel::CleanUp()
{
    battleStabilityData.Reset();
    wavesStabilityData.clear();
}

} // namespace Halberd
