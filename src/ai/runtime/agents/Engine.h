#pragma once

#include "base/math/Curve.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"

namespace Engine {
class Terrain;
}

namespace Quillon {

/// A named band of speeds, such as a walk or a run.
struct Pace
{
    uint32_t paceId = 0;
    std::string paceName;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float speed = 0.0f;

    Pace() = default;

    /// The nominal speed is the middle of the band.
    Pace(uint32_t id, std::string name, float lowestSpeed, float highestSpeed);

    static void Describe(TypeBuilder<Pace>& type);

    bool Equal(const Pace& pace) const { return paceId == pace.paceId; }
};

/// Names the waypoint path that an agent takes when it starts.
struct WaypointSelector
{
    bool customName = false;
    bool followAtStart = false;
    std::string pathName;
    bool enable = false;

    static void Describe(TypeBuilder<WaypointSelector>& type);
};

/// How an agent moves, and how fast it moves now. Its scene component, locomotion module and actor share one.
/// Speeds are units a second, angles degrees and times seconds.
///
/// It begins a cache line, and what every frame reads of it comes first, on that line.
class alignas(64) Engine final : public Object
{
    DECLARE_TYPE(Engine, Object);

public:
    // Read every frame.
    float maxAngularSpeed = 0.0f;
    float speed = 0.0f;
    bool throttle = false;
    /// Half the angle of the last frame's turn.
    float angle = 0.0f;
    /// Caps the speed while the dot product of the facing and the way to the target is below the given target.
    bool angularDecceleration = false;
    float angularDeccelerationTarget = 0.75f;
    float angularDeccelerationMinSpeed = 1.0f;
    /// Without it, other agents cannot see this one.
    bool deepSync = false;
    bool forceMapActorTransform = false;
    /// How far the actor moves or turns before the sensors are told again.
    float syncDeltaPosition = 0.01f;
    float syncDeltaRotation = 1.0f;

    float maxSpeed = 1.0f;
    /// The current turn rate. Each move order sets it back to maxAngularSpeed.
    float angularSpeed = 90.0f;
    /// The time that spans the whole acceleration curve.
    float fullSpeedTime = 2.0f;
    /// The rates at which that time runs down while stopped, down with the throttle off, and up with it on.
    float stopFactor = 1.0f;
    float deccelerationFactor = 1.0f;
    float accelerationFactor = 1.0f;
    /// From the fraction of fullSpeedTime to the fraction of maxSpeed.
    Curve acceleration = Curve::Constant(1.0f);
    /// Has the actor keep `angle` up to date.
    bool syncAngle = false;
    float angleInterpolateFactor = 1.0f;
    bool useTerrainHeight = false;
    bool useTerrainRotation = false;
    /// The actor turns only about the vertical axis.
    bool lockOnXZPlane = false;
    /// Registers `paces` with the locomotion module, numbered by their places in the list.
    bool paceBaseEngine = false;
    std::vector<Pace> paces;
    /// The ground that the actor follows. The locomotion module sets it when useTerrainHeight is set.
    Handle<Terrain> terrain;
    bool showDebug = false;
    bool computeLogicLayers = false;
    WaypointSelector startPath;
    bool stopWhenDestinationReached = true;
    Signal<float> targetSpeedChanged;

    static void Describe(TypeBuilder<Engine>& type);

    float TargetSpeed() const { return _targetSpeed; }
    void SetTargetSpeed(float value);

private:
    float _targetSpeed = 1.0f;
};

} // namespace Quillon
