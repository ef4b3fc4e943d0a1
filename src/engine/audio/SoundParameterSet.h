#pragma once

#include "engine/audio/SoundBank.h"

namespace Engine {

enum class Seek
{
    AT_ITS_SPEED,
    AT_ONCE
};

/// The present values of some sound parameters.
class SoundParameterSet
{
public:
    /// A parameter that is there already keeps its value.
    void Add(const OrderedMap<std::string, SoundParameter>& parameters);

    /// Clamps the value to the parameter's range. False for an unknown name.
    bool Set(std::string_view name, float value, Seek seek = Seek::AT_ITS_SPEED);

    /// The value that is heard now, which may still be on its way to the one set.
    std::optional<float> Find(std::string_view name) const;

    void Advance(float seconds);

private:
    struct State
    {
        SoundParameter parameter;
        float value;
        float target;
    };

    OrderedMap<std::string, State> _statesByName;
};

} // namespace Engine
