#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"

namespace Halberd {

/// Frame rates, as measured during battles and the tutorial.
class PerformanceModel final : public StateModel
{
    DECLARE_TYPE(PerformanceModel, StateModel);

public:
    /// A frame is stable while its rate is within this many frames a second of the average.
    static constexpr int STABILITY_TOLERANCE = 1;

    /// How far the frames of a wave or a battle strayed from the average rate.
    struct StabilityData
    {
        void Update(int fps, int averageFps);

        /// `delta` stays.
        void Reset() { *this = {.delta = delta}; }

        /// The share of stable frames, from 0 to 100. Without frames it is 100.
        int StabilityPercentage() const;

        int nonStableFrameQuantity = 0;
        int frameQuantity = 0;
        int maxNegDelta = 0;
        int maxPosDelta = 0;

        /// That of the last frame.
        int delta = 0;
    };

    /// Forgets the last battle.
    void CleanUp();
    void Reset() override {}

    int currentFps = 0;
    int averageFps = 0;
    int normalizedFps = 0;
    Signal<int> currentFpsChanged;

    StabilityData battleStabilityData;

    /// One for each finished wave.
    std::vector<StabilityData> wavesStabilityData;
    std::vector<float> tutorialFPSs;
};

} // namespace Halberd
