#pragma once

#include "base/math/Curve.h"
#include "base/math/Vector.h"
#include "base/object/Handle.h"
#include "base/types/Enum.h"
#include "engine/loop/Time.h"

namespace Quillon {
class Agent;
}

namespace Halberd {

/// One shake of the battle camera. Times are seconds of game time.
struct CameraShakeConfig
{
    bool IsFinished() const { return duration <= Time::Now() - startTime; }

    /// From 0 to 1, and beyond once it is finished.
    float GetProgression() const { return duration > 0 ? (Time::Now() - startTime) / duration : 1; }

    float intensity = 0;
    float duration = 0;
    int loopCount = 0;

    /// Set by CameraModel.
    float startTime = 0;
};

/// The phases of a CameraMoveConfig.
enum class CameraMoveState
{
    NONE,
    LERP_IN,
    STAY,
    LERP_OUT,
};
ENUM_NAMES(CameraMoveState, NONE, LERP_IN, STAY, LERP_OUT)

/// A trip of the battle camera to an agent or a place, and back. Times are seconds.
struct CameraMoveConfig
{
    Handle<Quillon::Agent> targetAgent;
    Vector3 targetPosition = Math::ZERO;
    Vector3 offsetPosition = Math::ZERO;
    Vector3 offsetLookAt = Math::ZERO;
    float lerpInDuration = 0;
    Curve lerpInCurve;
    float stayDuration = 0;
    float lerpOutDuration = 0;
    Curve lerpOutCurve;
};

} // namespace Halberd
