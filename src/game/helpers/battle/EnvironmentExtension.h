#pragma once

#include "base/types/Type.h"

namespace Quillon {
class Environment;
}

namespace Halberd {

/// The services that the battle keeps beside an AI world, one of each class, such as the world's effect service. Those
/// of a disposed world are dropped at the next addition.
class EnvironmentExtension
{
public:
    /// Replaces the world's service of the same class.
    template <class T>
    static void AddService(Quillon::Environment& world, const Ref<T>& service)
    {
        Add(world, TypeOf<T>(), service);
    }

    /// Empty when the world has no such service.
    template <class T>
    static Handle<T> GetService(const Quillon::Environment& world)
    {
        return static_cast<T*>(Find(world, TypeOf<T>()));
    }

private:
    static void Add(Quillon::Environment& world, const TypeInfo& type, Ref<Object> service);
    static Object* Find(const Quillon::Environment& world, const TypeInfo& type);
};

} // namespace Halberd
