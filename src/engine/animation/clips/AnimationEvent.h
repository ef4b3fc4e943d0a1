#pragma once

#include "base/types/Type.h"

namespace Engine {

class SceneObject;

/// A call, at one moment of a clip, to a described method of the animated object's components. The method may take
/// nothing, the whole event, or the one of its values that fits.
struct AnimationEvent
{
    /// Calls every component of `object` that has the method. Logs an error when none has, and whatever is thrown.
    void Send(SceneObject& object) const;

    /// Seconds.
    float time = 0.0f;
    std::string method;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

} // namespace Engine

/// {"time": ..., "method": ..., "text": ..., "float": ..., "int": ...}, of which only the method is needed.
template <>
struct Base::ValueCodec<Engine::AnimationEvent>
{
    static Engine::AnimationEvent Read(const Json& json);
    static Json Write(const Engine::AnimationEvent& event);
};
