#pragma once

#include "base/types/Type.h"

namespace Vantor {

/// Classes to be created, in order. A null entry is skipped.
using TypeList = std::vector<const TypeInfo*>;

template <class... T>
TypeList TypesOf()
{
    return {&TypeOf<T>()...};
}

} // namespace Vantor
