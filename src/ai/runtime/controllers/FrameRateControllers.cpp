/*
 * Measures a frame rate over intervals, shows it as text, and sets the rate that the engine aims
 * at. The display feeds its window on each update and rewrites the text only when a mean comes
 * back.
 */
#include "ai/runtime/controllers/FrameRateControllers.h"

#include "base/object/Global.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

namespace Quillon {

std::optional<float> FrameRateWindow::AddFrame(float deltaTime, float scale, float nextInterval)
{
    // A frame in which game time stands still has no rate.
    if (deltaTime <= 0.0f) {
        return std::nullopt;
    }
    _timeLeft -= deltaTime;
    _accum += scale / deltaTime;
    ++_frames;
    // The interval ends below zero, not at zero: with 1 s and frames of 0.25 s at scale 1, the
    // fifth frame ends it, and the mean is 20 / 5 = 4.
    if (_timeLeft >= 0.0f) {
        return std::nullopt;
    }
    const float mean = _accum / static_cast<float>(_frames);
    *this = FrameRateWindow(nextInterval);
    return mean;
}

void FPSGUIController::Describe(TypeBuilder<FPSGUIController>& type)
{
    type.Field("updateInterval", &FPSGUIController::updateInterval);
}

void FPSGUIController::OnStart()
{
    _window = FrameRateWindow(updateInterval);
    _text = GetComponent<Text>();
}

void FPSGUIController::OnUpdate()
{
    // Dividing the scale by the game-time delta gives the real rate: at scale 0.5, a delta of 0.01
    // s counts as 50.
    if (const std::optional<float> fps = _window.AddFrame(Time::Delta(), Time::Scale(), updateInterval)) {
        _text->SetText(fmt::format("{:.2f} FPS", *fps));
    }
}

void ForceFPSController::Describe(TypeBuilder<ForceFPSController>& type)
{
    type.Field("targetFrameRate", &ForceFPSController::targetFrameRate);
    type.Field("vsyncCount", &ForceFPSController::vsyncCount);
}

void ForceFPSController::OnCreate()
{
    const RuntimePlatform platform = Global<DeviceInfo>().platform;
    const bool isMobile = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
    Global<Screen>().vSyncCount = isMobile ? 0 : vsyncCount;
    Global<Screen>().targetFrameRate = targetFrameRate;
}

} // namespace Quillon
