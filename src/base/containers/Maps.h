#pragma once

#include "base/containers/OrderedMap.h"

namespace Base {

/// The map from values to keys. Throws ArgumentError if two values are equal.
template <typename Key, typename Value>
OrderedMap<Value, Key> Invert(const OrderedMap<Key, Value>& map)
{
    OrderedMap<Value, Key> inverse;
    for (const auto& [key, value] : map) {
        inverse.Add(value, key);
    }
    return inverse;
}

} // namespace Base
