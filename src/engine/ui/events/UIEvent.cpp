/*
 * Runs listeners that content attaches to an event by method name. The name is checked when it is
 * set through the described "method", and looked up again at each call, first on the target itself
 * and then through SendMessage.
 */
#include "engine/ui/events/UIEvent.h"

#include "base/log/Console.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace Engine {
namespace {

std::string NoSuchMethod(const SceneObject& object, std::string_view method)
{
    return fmt::format("No component of '{}' has a method {}", object.Path(), method);
}

} // namespace

void AuthoredCall::Describe(TypeBuilder<AuthoredCall>& type)
{
    // The setter of the method reads this target for its check.
    type.Field("target", &AuthoredCall::target).Required();
    type.Setter("method", &AuthoredCall::SetCheckedMethod).Required();
    // What copies go by, since their target may have lost the component by then.
    type.Field("uncheckedMethod", &AuthoredCall::method);
    type.Field("argument", &AuthoredCall::argument);
}

void AuthoredCall::Invoke(const Json& eventValue) const
{
    SceneObject* object = target.Get();
    if (!object) {
        return;
    }
    // An authored argument wins even when the event brings a value.
    const Json& value = argument ? *argument : eventValue;
    if (const MethodInfo* own = object->GetType().FindMethod(method)) {
        own->Invoke(*object, value);
    } else if (!object->SendMessage(method, value)) {
        Console::Error(NoSuchMethod(*object, method));
    }
}

void AuthoredCall::SetCheckedMethod(const std::string& name)
{
    const auto hasMethod = [&](const auto& object) { return object->GetType().FindMethod(name) != nullptr; };
    // Without a target there is nothing to check against, and the name is stored as given. A
    // failed check throws before the old name is replaced.
    if (target && !hasMethod(target) && std::ranges::none_of(target->Components(), hasMethod)) {
        throw FormatError(NoSuchMethod(*target, name));
    }
    method = name;
}

} // namespace Engine
