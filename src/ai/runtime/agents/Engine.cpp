/*
 * Sets up and describes what governs an agent's movement: speed bands, the choice of a start path
 * and the engine that holds both. The Describe functions pair each listed field with a name as
 * text, and what the engine works out while running is left out of them. The target speed goes
 * through a setter, so that whoever listens to its signal hears of real changes only.
 */
#include "ai/runtime/agents/Engine.h"

#include "base/types/MathCodecs.h"
#include "engine/terrain/Terrain.h"

namespace Quillon {

// The bounds are stored as given, neither swapped nor checked. A band from 2 to 4 gets the nominal
// speed (2 + 4) * 0.5 = 3.
Pace::Pace(uint32_t id, std::string name, float lowestSpeed, float highestSpeed)
    : paceId(id),
      paceName(std::move(name)),
      minSpeed(lowestSpeed),
      maxSpeed(highestSpeed),
      speed((lowestSpeed + highestSpeed) * 0.5f)
{
}

void Pace::Describe(TypeBuilder<Pace>& type)
{
    type.Field("paceId", &Pace::paceId);
    type.Field("paceName", &Pace::paceName);
    type.Field("minSpeed", &Pace::minSpeed);
    type.Field("maxSpeed", &Pace::maxSpeed);
    type.Field("speed", &Pace::speed);
}

void WaypointSelector::Describe(TypeBuilder<WaypointSelector>& type)
{
    type.Field("customName", &WaypointSelector::customName);
    type.Field("followAtStart", &WaypointSelector::followAtStart);
    type.Field("pathName", &WaypointSelector::pathName);
    type.Field("enable", &WaypointSelector::enable);
}

// The live values have no entry here: speed, throttle, angle, maxAngularSpeed, the target speed
// and its signal. A new setting needs its own line to be part of the description.
void Engine::Describe(TypeBuilder<Engine>& type)
{
    type.Field("maxSpeed", &Engine::maxSpeed);
    type.Field("angularSpeed", &Engine::angularSpeed);
    type.Field("fullSpeedTime", &Engine::fullSpeedTime);
    type.Field("stopFactor", &Engine::stopFactor);
    type.Field("deccelerationFactor", &Engine::deccelerationFactor);
    type.Field("acceleration", &Engine::acceleration);
    type.Field("accelerationFactor", &Engine::accelerationFactor);
    type.Field("deepSync", &Engine::deepSync);
    type.Field("forceMapActorTransform", &Engine::forceMapActorTransform);
    type.Field("syncDeltaPosition", &Engine::syncDeltaPosition);
    type.Field("syncDeltaRotation", &Engine::syncDeltaRotation);
    type.Field("syncAngle", &Engine::syncAngle);
    type.Field("angleInterpolateFactor", &Engine::angleInterpolateFactor);
    type.Field("useTerrainHeight", &Engine::useTerrainHeight);
    type.Field("useTerrainRotation", &Engine::useTerrainRotation);
    type.Field("lockOnXZPlane", &Engine::lockOnXZPlane);
    type.Field("paceBaseEngine", &Engine::paceBaseEngine);
    type.Field("paces", &Engine::paces);
    type.Field("terrain", &Engine::terrain);
    type.Field("showDebug", &Engine::showDebug);
    type.Field("computeLogicLayers", &Engine::computeLogicLayers);
    type.Field("startPath", &Engine::startPath);
    type.Field("stopWhenDestinationReached", &Engine::stopWhenDestinationReached);
    type.Field("angularDecceleration", &Engine::angularDecceleration);
    type.Field("angularDeccelerationTarget", &Engine::angularDeccelerationTarget);
    type.Field("angularDeccelerationMinSpeed", &Engine::angularDeccelerationMinSpeed);
}

// Stores the value before the signal runs, so a listener that reads TargetSpeed() gets the new
// one. The target starts at 1, so setting 1 first tells nobody. Nothing here limits the value to
// maxSpeed.
void Engine::SetTargetSpeed(float value)
{
    if (value != _targetSpeed) {
        _targetSpeed = value;
        targetSpeedChanged.Execute(value);
    }
}

} // namespace Quillon
