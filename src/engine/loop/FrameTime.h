#pragma once

#include "base/Namespaces.h"

namespace Engine {

/// What Time reports. Only the frame loop writes it.
struct FrameTime
{
    void BeginFrame(double realTime);

    /// Begins the next fixed step that is due in this frame. False when there is none left.
    bool BeginFixedStep();

    double gameTime = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;

    /// Frames per second of game time for a capture: each frame then lasts exactly its share of a second, whatever the
    /// real time. 0 follows the real time.
    int captureFrameRate = 0;
    int frameCount = 0;
    bool isInFixedStep = false;
};

} // namespace Engine
