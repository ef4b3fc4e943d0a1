/*
 * Delivers a clip's event to the components of an object by method name, and converts events to
 * and from JSON. Send looks the method up on each component, and ArgumentFor picks the event value
 * that suits its parameter. A method whose parameter is no simple value gets the whole event, in
 * the same JSON form that clips are read from.
 */
#include "engine/animation/clips/AnimationEvent.h"

#include "base/log/Console.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace Engine {
namespace {

Json ArgumentFor(const MethodInfo& method, const AnimationEvent& event)
{
    if (!method.parameter) {
        return {};
    }
    switch (method.parameter->scalarKind) {
    case ScalarKind::BOOL:
        return event.intParameter != 0;
    case ScalarKind::INTEGER:
        return event.intParameter;
    case ScalarKind::FLOAT:
        return event.floatParameter;
    case ScalarKind::TEXT:
        return event.stringParameter;
    case ScalarKind::ENUM:
        // Text names the enum value when there is any; otherwise the number stands for it.
        return event.stringParameter.empty() ? Json(event.intParameter) : Json(event.stringParameter);
    case ScalarKind::OTHER:
        break;
    }
    return ValueCodec<AnimationEvent>::Write(event);
}

template <class T>
T ReadOrDefault(const Json& json, std::string_view key)
{
    const Json* member = json.Find(key);
    return member ? ValueCodec<T>::Read(*member) : T();
}

} // namespace

void AnimationEvent::Send(SceneObject& object) const
{
    bool isReceived = false;
    // Iterates over a copy, since a called method may add or remove components; the copied
    // references also keep them alive.
    for (const Ref<Component>& component : std::vector(object.Components())) {
        const MethodInfo* target = component->GetType().FindMethod(method);
        // Checked anew before each call, because an earlier one may have destroyed this component.
        if (target && !component->IsExpired()) {
            // Set before the call, so that a method that throws still counts as having received
            // the event.
            isReceived = true;
            Console::Guard(method, [&] { target->Invoke(*component, ArgumentFor(*target, *this)); });
        }
    }
    if (!isReceived) {
        Console::Error(fmt::format("No component of '{}' receives the animation event '{}'", object.Path(), method));
    }
}

} // namespace Engine

namespace Base {

using Engine::AnimationEvent;

AnimationEvent ValueCodec<AnimationEvent>::Read(const Json& json)
{
    using Engine::ReadOrDefault;
    // The values follow the order of the struct's members, and the keys must match those in Write.
    return {ReadOrDefault<float>(json, "time"), json.At("method").AsText(), ReadOrDefault<std::string>(json, "text"),
            ReadOrDefault<float>(json, "float"), ReadOrDefault<int>(json, "int")};
}

Json ValueCodec<AnimationEvent>::Write(const AnimationEvent& event)
{
    return Json::Members{{"time", event.time},
                         {"method", event.method},
                         {"text", event.stringParameter},
                         {"float", event.floatParameter},
                         {"int", event.intParameter}};
}

} // namespace Base
