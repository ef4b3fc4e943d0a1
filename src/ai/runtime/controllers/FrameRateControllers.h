#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Quillon {

/// Averages a rate over the frames of one interval after another.
class FrameRateWindow
{
public:
    explicit FrameRateWindow(float firstInterval = 0.0f) : _timeLeft(firstInterval) {}

    /// Counts a frame as `scale` over its length. Gives the mean when that ends an interval, and begins the next.
    std::optional<float> AddFrame(float deltaTime, float scale, float nextInterval);

private:
    float _timeLeft;
    float _accum = 0.0f;
    int _frames = 0;
};

/// Shows the frame rate in the Text beside it.
class FPSGUIController final : public Component
{
    DECLARE_TYPE(FPSGUIController, Component);

public:
    /// Seconds of game time.
    float updateInterval = 1.0f;

    static void Describe(TypeBuilder<FPSGUIController>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    FrameRateWindow _window;
    Handle<Text> _text;
};

/// Sets the frame rate when it is created.
class ForceFPSController final : public Component
{
    DECLARE_TYPE(ForceFPSController, Component);

public:
    int targetFrameRate = 60;
    /// Phones get 0 instead.
    int vsyncCount = 0;

    static void Describe(TypeBuilder<ForceFPSController>& type);

private:
    void OnCreate() override;
};

} // namespace Quillon
