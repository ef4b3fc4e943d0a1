#pragma once

#include "base/object/Global.h"
#include "engine/audio/AudioOutput.h"

#include <vector>

namespace Testing {

/// Takes the place of the speakers, for tests that assert on the mixed sound.
class RecordedAudio final : public Engine::AudioOutput
{
public:
    static RecordedAudio& Install()
    {
        Base::SetGlobal<AudioOutput>(std::make_unique<RecordedAudio>());
        return static_cast<RecordedAudio&>(Base::Global<AudioOutput>());
    }

    int FramesWanted(int elapsedFrames) override { return elapsedFrames; }
    void Submit(std::span<const Frame> mix) override { frames.insert(frames.end(), mix.begin(), mix.end()); }

    /// The loudest left and right samples since the last call.
    Frame TakePeak()
    {
        Frame peak;
        for (const Frame& frame : std::exchange(frames, {})) {
            peak = Base::Math::Max(peak, Base::Math::Max(frame, -frame));
        }
        return peak;
    }

    std::vector<Frame> frames;
};

} // namespace Testing
