/*
 * Keeps a present value and a target for each named parameter. Set moves the target, and Advance
 * brings the value towards it.
 */
#include "engine/audio/SoundParameterSet.h"

namespace Engine {

void SoundParameterSet::Add(const OrderedMap<std::string, SoundParameter>& parameters)
{
    for (const auto& [name, parameter] : parameters) {
        _statesByName.TryAdd(name, {parameter, parameter.initial, parameter.initial});
    }
}

bool SoundParameterSet::Set(std::string_view name, float value, Seek seek)
{
    State* state = _statesByName.Find(name);
    if (!state) {
        return false;
    }
    state->target = Math::Clamp(value, state->parameter.minimum, state->parameter.maximum);
    // Without a speed Advance would never move the value, so it jumps here.
    if (seek == Seek::AT_ONCE || state->parameter.seekSpeed <= 0) {
        state->value = state->target;
    }
    return true;
}

std::optional<float> SoundParameterSet::Find(std::string_view name) const
{
    const State* state = _statesByName.Find(name);
    return state ? std::optional(state->value) : std::nullopt;
}

void SoundParameterSet::Advance(float seconds)
{
    for (auto& [name, state] : _statesByName) {
        // At a speed of 2, a value of 0 with a target of 1 reaches 0.2 after 0.1 seconds.
        state.value = Math::MoveTowards(state.value, state.target, state.parameter.seekSpeed * seconds);
    }
}

} // namespace Engine
