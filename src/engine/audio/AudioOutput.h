#pragma once

#include "base/math/Vector.h"

#include <span>

namespace Engine {

/// Where the mixed sound goes, as Global<AudioOutput>(). Without one, sounds run their course in silence.
class AudioOutput
{
public:
    static constexpr int SAMPLE_RATE = 44'100;

    /// The left and right sample of one moment, from -1 to 1.
    using Frame = Vector2;

    virtual ~AudioOutput() = default;

    /// How many frames it takes now. `elapsedFrames` is what the time since the last call amounts to.
    virtual int FramesWanted(int elapsedFrames) = 0;
    virtual void Submit(std::span<const Frame> frames) = 0;
};

} // namespace Engine
