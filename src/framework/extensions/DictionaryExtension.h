#pragma once

#include "base/containers/OrderedMap.h"

namespace Base {

/// Copies the entries in their order. A key that is there already keeps its value unless `overrideValues` is set.
template <class Key, class Value>
void AddRange(OrderedMap<Key, Value>& target, const OrderedMap<Key, Value>& collection, bool overrideValues)
{
    for (const auto& [key, value] : collection) {
        if (overrideValues || !target.Contains(key)) {
            target.Set(key, value);
        }
    }
}

} // namespace Base
