/*
 * Tells listeners when the speed passes a bound value, and builds the agent's paces on top of
 * that. AddPace stores a pace and binds EnterPace to two speeds just inside its band; when one is
 * passed, EnterPace looks the pace up by its id and makes it current. UpdateSpeed moves the speed
 * itself, through the speed controller.
 */
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

// Paces of 2 to 5 and 5 to 8 give 2.1 and 4.9, then 5.1 and 7.9, so between 4.9 and 5.1 the
// current pace holds. RemovePace computes the same values again to find the signals.
std::array<float, 2> ThresholdsOf(const Pace& pace)
{
    return {pace.minSpeed + LocomotionModule::PACE_DELTA, pace.maxSpeed - LocomotionModule::PACE_DELTA};
}

std::string NoEventsMessage(float speed)
{
    return fmt::format("No events are bound with the speed : {}", speed);
}

} // namespace

void LocomotionModule::Bind(float speed, Listener handler)
{
    _speedEvents.FindOrCreate(speed).Bind(std::move(handler));
}

void LocomotionModule::Unbind(float speed, const Listener& handler)
{
    SpeedEvents::SpeedSignal* signal = _speedEvents.Find(speed);
    if (!signal) {
        throw InvalidOperationError(NoEventsMessage(speed));
    }
    signal->Unbind(handler);
}

void LocomotionModule::UnbindAll(float speed)
{
    SpeedEvents::SpeedSignal* signal = _speedEvents.Find(speed);
    if (!signal) {
        throw IndexError(NoEventsMessage(speed));
    }
    signal->Dispose();
}

bool LocomotionModule::HasSpeedCallback(float speed, const Listener& handler) const
{
    const SpeedEvents::SpeedSignal* signal = _speedEvents.Find(speed);
    return signal && signal->HasCallback(handler);
}

void LocomotionModule::AddPace(const Pace& pace)
{
    _pacesIdToPace.Set(pace.paceId, pace);
    for (const float speed : ThresholdsOf(pace)) {
        // The listener holds the id, not the pace, so it sees what the map holds when the speed is
        // passed.
        Bind(speed, {this, [this, paceId = pace.paceId](LocomotionModule&) { EnterPace(paceId); }});
    }
}

void LocomotionModule::AddPace(uint32_t paceId, std::string paceName, float minSpeed, float maxSpeed)
{
    AddPace(Pace(paceId, std::move(paceName), minSpeed, maxSpeed));
}

void LocomotionModule::RemovePace(uint32_t paceId)
{
    const Pace* pace = _pacesIdToPace.Find(paceId);
    if (!pace) {
        throw InvalidOperationError(fmt::format("No pace registered with this id : {}", paceId));
    }
    for (const float speed : ThresholdsOf(*pace)) {
        UnbindAll(speed);
    }
    // Comes last, because the thresholds are read from the stored pace.
    _pacesIdToPace.Remove(paceId);
}

void LocomotionModule::RemoveAllPaces()
{
    for (const uint32_t paceId : _pacesIdToPace.Keys()) {
        RemovePace(paceId);
    }
}

std::optional<Pace> LocomotionModule::GetPaceInformationFrom(uint32_t paceId) const
{
    const Pace* pace = _pacesIdToPace.Find(paceId);
    return pace ? std::optional(*pace) : std::nullopt;
}

std::optional<Pace> LocomotionModule::GetPaceFromSpeed(float speed) const
{
    for (const auto& [paceId, pace] : _pacesIdToPace) {
        // Uses the whole band with both ends, so the answer may differ from CurrentPace: at 5.05,
        // coming up from a pace of 2 to 5, it already finds the one of 5 to 8.
        if (pace.minSpeed <= speed && speed <= pace.maxSpeed) {
            return pace;
        }
    }
    return std::nullopt;
}

void LocomotionModule::AddEnginePaces()
{
    for (uint32_t index = 0; index < engine->paces.size(); ++index) {
        // The index replaces the engine's own id, so a pace added by hand under such an id takes
        // the same entry in the map.
        engine->paces[index].paceId = index;
        AddPace(engine->paces[index]);
    }
}

void LocomotionModule::UpdateSpeed(Environment& environment)
{
    if (engine->angularDecceleration) {
        _speedController.SlowForTurn(*_actor);
    }
    if (Running()) {
        _speedController.Drive(environment.FrameDeltaTime(), environment.Fps());
    } else {
        _speedController.Coast(environment.FrameDeltaTime());
    }
}

void LocomotionModule::EnterPace(uint32_t paceId)
{
    // The thresholds of a pace that was replaced stay bound, also once its successor has been removed.
    const std::optional<Pace> pace = GetPaceInformationFrom(paceId);
    // Both thresholds lead here, so passing the second one within the same pace raises nothing.
    if (pace && !(_currentPace && _currentPace->Equal(*pace))) {
        _currentPace = pace;
        paceChanged.Execute(*this, *pace);
    }
}

} // namespace Quillon
