#pragma once

#include "engine/audio/AudioOutput.h"

namespace Engine {

/// Takes the mix and lets it go, so that a run without speakers still makes it, to be measured.
class SilentOutput final : public AudioOutput
{
public:
    int FramesWanted(int elapsedFrames) override { return elapsedFrames; }
    void Submit(std::span<const Frame>) override {}
};

} // namespace Engine
