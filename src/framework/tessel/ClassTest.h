#pragma once

#include "base/object/Handle.h"

namespace Tessel {

/// Tells whether an object is of the class that is looked for, or of one derived from it.
using ClassTest = bool (*)(Object& object);

template <class T>
bool IsOfClass(Object& object)
{
    return Cast<T>(&object) != nullptr;
}

/// The first object of the list that passes the test, or null.
template <class List>
Object* FindFirstOfClass(const List& objects, ClassTest isWanted)
{
    for (const auto& object : objects) {
        if (isWanted(*object.GetObject())) {
            return object.GetObject();
        }
    }
    return nullptr;
}

} // namespace Tessel
