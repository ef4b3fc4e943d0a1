#pragma once

#include "base/types/Type.h"

namespace Base {

/// The classes that content may name. Each feature adds its own in one function, such as RegisterAnimationTypes;
/// the program's is Global<TypeRegistry>().
class TypeRegistry
{
public:
    /// Adding a class again does nothing. Two classes of one name throw.
    void Add(const TypeInfo& type);

    template <class... T>
    void Add()
    {
        (Add(TypeOf<T>()), ...);
    }

    const TypeInfo* Find(std::string_view name) const;

    /// Throws for an unknown name.
    const TypeInfo& At(std::string_view name) const;

    const OrderedMap<std::string, const TypeInfo*>& TypesByName() const { return _typesByName; }

private:
    OrderedMap<std::string, const TypeInfo*> _typesByName;
};

} // namespace Base
