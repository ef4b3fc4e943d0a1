#pragma once

#include "base/object/Event.h"
#include "base/types/Type.h"

namespace Engine {

class SceneObject;

/// A listener written in content: a described method of an object or of its components.
struct AuthoredCall
{
    static void Describe(TypeBuilder<AuthoredCall>& type);

    /// Logs an error when the target has no such method.
    void Invoke(const Json& eventValue) const;

    Handle<SceneObject> target;
    std::string method;
    /// Passed in place of the event's own value.
    std::optional<Json> argument;

private:
    /// Lets the content check find a misspelt name.
    void SetCheckedMethod(const std::string& name);
};

/// An event of a control, with at most one value. Its authored listeners run first, and outlast Clear().
template <class... Value>
class UIEvent : public Event<Value...>
{
public:
    /// Lets content give the event a list of calls.
    template <class T>
    static void DescribeAs(TypeBuilder<T>& type, std::string_view name, UIEvent T::* event)
    {
        type.Property(
            name, [event](const T& owner) { return (owner.*event)._calls; },
            [event](T& owner, std::vector<AuthoredCall> calls) { (owner.*event)._calls = std::move(calls); });
    }

    void Raise(Value... value) const
    {
        for (size_t index = 0; index < _calls.size(); ++index) {
            _calls[index].Invoke(Json(ValueCodec<std::remove_cvref_t<Value>>::Write(value)...));
        }
        Event<Value...>::Raise(value...);
    }

private:
    std::vector<AuthoredCall> _calls;
};

} // namespace Engine
