#include "engine/ui/events/UIEvent.h"

#include "base/log/Console.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace Engine {

void AuthoredCall::Describe(TypeBuilder<AuthoredCall>& type)
{
    type.Field("target", &AuthoredCall::target).Required();
    type.Field("method", &AuthoredCall::method).Required();
    type.Field("argument", &AuthoredCall::argument);
}

void AuthoredCall::Invoke(const Json& eventValue) const
{
    SceneObject* object = target.Get();
    if (!object) {
        return;
    }
    const Json& value = argument ? *argument : eventValue;
    if (const MethodInfo* own = object->GetType().FindMethod(method)) {
        own->Invoke(*object, value);
    } else if (!object->SendMessage(method, value)) {
        Console::Error(fmt::format("No component of '{}' has a method {}", object->Path(), method));
    }
}

} // namespace Engine
